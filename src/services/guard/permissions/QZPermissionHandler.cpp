/*
 * Puts one module in front of the platform helpers and decides whether a request is explained to
 * the user before the system is asked. Initialize picks the helper, forwards its events and
 * reports the module ready once its language is loaded. A request goes straight to the helper or
 * first through a popup, where a refusal raises the denied event without the helper being called.
 * Callers therefore learn the outcome from the handler's events, not from a return value. The
 * explanations are found by permission type in a table of text keys.
 */
#include "services/guard/permissions/QZPermissionHandler.h"

#include "common/helpers/ModuleLog.h"
#include "engine/device/Device.h"
#include "services/guard/permissions/QZPermissionHelperAndroid.h"
#include "services/guard/permissions/QZPermissionHelperEditor.h"
#include "services/guard/permissions/QZPermissionHelperIOS.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "shell/ui/popups/QZNativePopup.h"

namespace {

struct HandlerSlot {
    Ref<QZPermissionHandler> instance;
};

// constinit makes the compiler insist on constant initialisation, so the slot does not depend on
// the order in which static objects are constructed.
constinit PerRun<HandlerSlot> slot;

constexpr std::array AndroidSensitivePermissions{"CAMERA",
                                                 "RECORD_AUDIO",
                                                 "WRITE_EXTERNAL_STORAGE",
                                                 "READ_EXTERNAL_STORAGE",
                                                 "ACCESS_FINE_LOCATION",
                                                 "ACCESS_COARSE_LOCATION",
                                                 "WRITE_SETTINGS"};

// The texts belong to the language that Initialize loads for this module, so callers should wait
// until the module has reported itself initialised.
std::string Localized(std::string_view key) {
    return QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZPermissions, key);
}

// Finds a permission's text key: that of its display name if isName is set, otherwise that of its
// rationale. An empty key in the table counts as none, so "PhotoLibrary" has a name but no
// rationale.
std::optional<std::string_view> Lookup(std::string_view permission, bool isName) {
    using namespace QZPermissionType;
    struct Keys {
        std::string_view type, rationale, name;
    };
    constexpr Keys Table[]{{Camera, "PermissionCamera", "Camera"},
                           {Microphone, "PermissionMicrophone", "Microphone"},
                           {AndroidWriteExternalStorage, "PermissionStorageWrite", "ExternalStorage"},
                           {AndroidReadExternalStorage, "PermissionStorageRead", "ExternalStorage"},
                           {IOSPhotoLibrary, "", "PhotoLibrary"},
                           {IOSNotification, "", "Notifications"}};
    for (const Keys& keys : Table)
        if (keys.type == permission) {
            const std::string_view key = isName ? keys.name : keys.rationale;
            return key.empty() ? std::nullopt : std::optional(key);
        }
    return std::nullopt;
}

/// Asks whether to go on, in the device's own dialog or in the framework's popup.
void ShowRationale(const std::string& text, bool nativePopup, Callback<bool> onAnswer) {
    using namespace QZPermissionDefaultRationale;
    if (nativePopup) {
        // Only the yes button counts as acceptance; another index answers false. The dialog's
        // callback gets the same keeper as onAnswer.
        QZNativePopup::ShowPopup(
            "", text, GetLocalizedAccept(), GetLocalizedDecline(),
            {onAnswer.GetKeeper(), [onAnswer](int button) { onAnswer(button == QZNativePopup::YesIndex); }});
        return;
    }
    const QZGenericPopupConfiguration popup(text, GetLocalizedAccept(), GetLocalizedDecline(),
                                            HeaderIcons::Kestova_PointAt, "", true, false);
    QZGenericPopupManager::ShowPopup(popup, std::move(onAnswer));
}

} // namespace

class QZPermissionModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZPermissionModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }
    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<PermissionInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZPermissions/changelog.txt"; }
};

namespace QZPermissionDefaultRationale {

std::string GetLocalizedRationale(std::string_view permission) {
    const auto key = Lookup(permission, false);
    return key ? Localized(*key) : "Missing rationale for permission " + std::string(permission);
}

// For "RECORD_AUDIO" the key is "Microphone", and its translation replaces [permission] in the
// SettingsRedirect text. A type without a key yields an English message that names it.
std::string GetLocalizedSettingsRedirect(std::string_view permission) {
    const auto key = Lookup(permission, true);
    if (!key) return "Missing key for permission " + std::string(permission);
    return ReplaceAll(Localized("SettingsRedirect"), "[permission]", Localized(*key));
}

std::string GetLocalizedAccept() {
    return Localized("OK");
}

std::string GetLocalizedDecline() {
    return Localized("Cancel");
}

} // namespace QZPermissionDefaultRationale

// permissionData is declared before rationale and so is initialised first; the default text has to
// read the member, because data has already been moved from. A rationale of spaces only is trimmed
// to nothing and replaced as well. The default text is looked up here, so a later change of
// language does not alter it.
QZPermissionRequestData::QZPermissionRequestData(QZPermissionData data, ShowRationaleType showRationale,
                                                 std::string rationale, bool nativePopup)
    : permissionData(std::move(data)), showRationale(showRationale),
      rationale(Trim(rationale).empty()
                    ? QZPermissionDefaultRationale::GetLocalizedRationale(permissionData.permissionType)
                    : std::move(rationale)),
      nativePopup(nativePopup) {}

void QZPermissionHandler::Describe(Type<QZPermissionHandler>& type) {
    type.Base<IQZBaseModuleProxy>();
}

Ref<QZPermissionHandler> QZPermissionHandler::Instance() {
    return slot->instance;
}

// The instance is set before the language has loaded, so Instance() can return a module that is
// not ready yet. The helper's events are connected before ReportInitialized, so no answer to a
// request made after that goes unheard.
void QZPermissionHandler::Initialize() {
    slot->instance = this;
    if (Device::IsIOS())
        permissionHelper = std::make_unique<QZPermissionHelperIOS>();
    else if (Device::IsAndroid())
        permissionHelper = std::make_unique<QZPermissionHelperAndroid>();
    else
        permissionHelper = std::make_unique<QZPermissionHelperEditor>();
    permissionHelper->OnAuthorized.Add(this,
                                       [this](const std::string& type) { OnPermissionRequestAuthorized.Raise(type); });
    permissionHelper->OnDenied.Add(this, [this](const std::string& type) { OnPermissionRequestDenied.Raise(type); });
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, [this] { ReportInitialized(); }});
}

// Compares short names: "CAMERA" matches, "android.permission.CAMERA" does not.
bool QZPermissionHandler::IsSensitivePermission(std::string_view permission) {
    return Contains(AndroidSensitivePermissions, permission);
}

// On Android either sign is enough: a game whose region is not China still counts while its
// current language is Chinese.
bool QZPermissionHandler::IsAndroidChinaMarket() {
    if (!Device::IsAndroid()) return false;
    return QZBase::Instance()->RuntimeCoreData().gameInformationData.region == QZBaseRegion::China ||
           QZBaseLanguageManager::Instance().IsCurrentLanguageChinese();
}

bool QZPermissionHandler::ShouldShowRationale(std::string_view permission) {
    return IsSensitivePermission(permission) && IsAndroidChinaMarket();
}

void QZPermissionHandler::RequestPermission(const QZPermissionRequestData& request) {
    if (!permissionHelper) return;
    const QZPermissionData data = request.permissionData;
    const bool explains =
        request.showRationale == ShowRationaleType::Always ||
        (request.showRationale == ShowRationaleType::IfRequired && ShouldShowRationale(data.permissionType));
    if (!explains) return permissionHelper->RequestPermission(data);
    // The popup may answer after the request object is gone, so the lambda holds its own copy of
    // data. Declining raises the event here and leaves the system unasked.
    ShowRationale(request.rationale, request.nativePopup, {this, [this, data](bool accepted) {
                                                               if (accepted)
                                                                   permissionHelper->RequestPermission(data);
                                                               else
                                                                   OnPermissionRequestDenied.Raise(data.permissionType);
                                                           }});
}

// The callback tells whether the user agreed to open the settings, not whether the permission was
// then granted; HasPermission has to be asked for that.
void QZPermissionHandler::ShowSettingsPopup(std::string_view permission, Callback<bool> callback, bool nativePopup) {
    ShowRationale(QZPermissionDefaultRationale::GetLocalizedSettingsRedirect(permission), nativePopup,
                  {this, [this, callback](bool accepted) {
                       if (accepted) ShowAppSettings();
                       callback(accepted);
                   }});
}
