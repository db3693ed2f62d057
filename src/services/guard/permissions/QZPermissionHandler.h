#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/IQZPermissionHelper.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

struct QZPermissionRequestData;

/// The module that asks the system for permissions, with an explanation first where one is due.
class QZPermissionHandler : public IQZBaseModuleProxy {
public:
    /// IfRequired: for a sensitive permission on Android in China.
    enum class ShowRationaleType { Never, IfRequired, Always };

    static void Describe(Type<QZPermissionHandler>& type);
    /// Empty until the module is initialised.
    static Ref<QZPermissionHandler> Instance();
    static bool IsSensitivePermission(std::string_view permission);
    static bool IsAndroidChinaMarket();
    static bool ShouldShowRationale(std::string_view permission);

    bool HasPermission(const QZPermissionData& data) { return permissionHelper->HasPermission(data); }
    bool CanRequestPermission(const QZPermissionData& data) { return permissionHelper->CanRequestPermission(data); }
    /// One of the two events answers, perhaps before this returns. Some platforms never answer.
    void RequestPermission(const QZPermissionRequestData& request);
    void ShowAppSettings() { permissionHelper->ShowAppSettings(); }
    /// Offers to open the app's settings, and tells whether that was accepted.
    void ShowSettingsPopup(std::string_view permission, const Callback<bool>& callback, bool nativePopup);

    // With the permission's type.
    Event<const std::string&> OnPermissionRequestAuthorized;
    Event<const std::string&> OnPermissionRequestDenied;

    void Initialize() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZPermissions; }

private:
    std::unique_ptr<IQZPermissionHelper> permissionHelper;
};

struct QZPermissionRequestData {
    using ShowRationaleType = QZPermissionHandler::ShowRationaleType;

    /// A blank rationale stands for the usual one of that permission.
    QZPermissionRequestData(QZPermissionData data, ShowRationaleType showRationale, std::string rationale,
                            bool nativePopup);

    QZPermissionData permissionData;
    ShowRationaleType showRationale;
    std::string rationale;
    /// The rationale comes in the device's own dialog.
    bool nativePopup;
};

template <class Kind> struct QZPermissionRequestFor : QZPermissionRequestData {
    explicit QZPermissionRequestFor(Kind data = Kind(), ShowRationaleType showRationale = ShowRationaleType::IfRequired,
                                    std::string rationale = {}, bool nativePopup = false)
        : QZPermissionRequestData(std::move(data), showRationale, std::move(rationale), nativePopup) {}
};

using QZPermissionRequestCameraData = QZPermissionRequestFor<QZPermissionCameraData>;
using QZPermissionRequestMicrophoneData = QZPermissionRequestFor<QZPermissionMicrophoneData>;
using QZPermissionRequestWriteExternalStorageDataAndroid =
    QZPermissionRequestFor<QZPermissionWriteExternalStorageDataAndroid>;
using QZPermissionRequestReadExternalStorageDataAndroid =
    QZPermissionRequestFor<QZPermissionReadExternalStorageDataAndroid>;
using QZPermissionRequestPhotoLibraryDataIOS = QZPermissionRequestFor<QZPermissionPhotoLibraryDataIOS>;
using QZPermissionRequestNotificationDataIOS = QZPermissionRequestFor<QZPermissionNotificationDataIOS>;

/// The permissions module's own texts, in the app's language.
namespace QZPermissionDefaultRationale {

std::string GetLocalizedRationale(std::string_view permission);
std::string GetLocalizedSettingsRedirect(std::string_view permission);
std::string GetLocalizedAccept();
std::string GetLocalizedDecline();

} // namespace QZPermissionDefaultRationale
