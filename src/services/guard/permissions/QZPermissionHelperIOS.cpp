/*
 * Relays permission answers that arrive on a scene-independent callback object to the helper's own
 * events, and logs an error when it is asked about a permission outside the iOS set.
 */
#include "services/guard/permissions/QZPermissionHelperIOS.h"

namespace {

// Only logs on a mismatch: the caller carries on whatever the type is.
void CheckSupported(const QZPermissionData& data) {
    using namespace QZPermissionType;
    constexpr std::array IOSPermissions{Camera, Microphone, IOSPhotoLibrary, IOSNotification};
    if (!Contains(IOSPermissions, data.permissionType))
        Log::Error("IOS platform don't have this permission! Please check the permission belongs to IOS platform!");
}

} // namespace

void QZPermissionCallBackIOS::Describe(Type<QZPermissionCallBackIOS>& type) {
    // Messages reach the two handlers by these names.
    type.Base<Component>()
        .Action("OnRequestPermissionAuthorizedIOS", &QZPermissionCallBackIOS::OnRequestPermissionAuthorizedIOS)
        .Action("OnRequestPermissionDeniedIOS", &QZPermissionCallBackIOS::OnRequestPermissionDeniedIOS);
}

QZPermissionHelperIOS::QZPermissionHelperIOS() {
    const Ref<Object> receiver = Object::Create(QZPermissionCallBackIOS::ObjectName);
    // An answer may come after a scene change, so the object that hears it has to outlive the
    // scene.
    receiver->KeepAcrossScenes();
    callBackIOS = receiver->Add<QZPermissionCallBackIOS>();
    callBackIOS->OnAuthorized.Add(this, [this](const std::string& type) { OnAuthorized.Raise(type); });
    callBackIOS->OnDenied.Add(this, [this](const std::string& type) { OnDenied.Raise(type); });
}

bool QZPermissionHelperIOS::HasPermission(const QZPermissionData& data) {
    CheckSupported(data);
    return false;
}

void QZPermissionHelperIOS::RequestPermission(const QZPermissionData& data) {
    CheckSupported(data);
}
