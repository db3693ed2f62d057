#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/IQZPermissionHelper.h"

/// Where the iOS side answers a request, by a message to this object.
class QZPermissionCallBackIOS : public Component {
public:
    static constexpr char ObjectName[] = "QZPermissionCallBackIOS";

    static void Describe(Type<QZPermissionCallBackIOS>& type);

    void OnRequestPermissionAuthorizedIOS(std::string permission) { OnAuthorized.Raise(permission); }
    void OnRequestPermissionDeniedIOS(std::string permission) { OnDenied.Raise(permission); }

    Event<const std::string&> OnAuthorized;
    Event<const std::string&> OnDenied;
};

/// Permissions on iOS. This build makes no call to the system, so no question is answered and every answer is no.
class QZPermissionHelperIOS : public IQZPermissionHelper {
public:
    QZPermissionHelperIOS();

    void ShowAppSettings() override {}
    bool HasPermission(const QZPermissionData& data) override;
    void RequestPermission(const QZPermissionData& data) override;
    bool CanRequestPermission(const QZPermissionData&) override { return false; }

private:
    Ref<QZPermissionCallBackIOS> callBackIOS;
};
