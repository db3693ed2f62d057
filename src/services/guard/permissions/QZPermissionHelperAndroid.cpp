#include "services/guard/permissions/QZPermissionHelperAndroid.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"

namespace {

constexpr Plugin plugin(QZPermissionHelperAndroid::PluginName);

std::string FullName(const QZPermissionData& data) {
    return "android.permission." + data.permissionType;
}

bool CheckSupported(const QZPermissionData& data) {
    using namespace QZPermissionType;
    constexpr std::array Supported{Camera, Microphone, AndroidWriteExternalStorage, AndroidReadExternalStorage};
    if (Contains(Supported, data.permissionType)) return true;
    QZLogger::Log(
        "QZPermission",
        "Android platform don't have this permission! Please check the permission belongs to Android platform!");
    return false;
}

} // namespace

void QZPermissionHelperAndroid::ShowAppSettings() {
    plugin.Call("showAppSettings");
}

bool QZPermissionHelperAndroid::HasPermission(const QZPermissionData& data) {
    return CheckSupported(data) &&
           plugin.Call("hasPermission", {FullName(data)}).BoolOr(Device::HasPermission(data.permissionType));
}

bool QZPermissionHelperAndroid::CanRequestPermission(const QZPermissionData& data) {
    return plugin.Call("canRequestPermission", {FullName(data)})
        .BoolOr(Device::CanRequestPermission(data.permissionType));
}

void QZPermissionHelperAndroid::RequestPermission(const QZPermissionData& data) {
    if (!CheckSupported(data)) return;
    const auto announce = [this, type = data.permissionType](const std::string& result) {
        const auto status = ParseEnum<QZPermissionStatus>(result);
        if (status == QZPermissionStatus::Authorized) OnAuthorized.Raise(type);
        if (status == QZPermissionStatus::Denied) OnDenied.Raise(type);
    };
    if (!plugin.Call("requestPermission", {FullName(data)}, {this, announce}).isScripted)
        Plugin::Reply({this, announce}, Device::RequestPermission(data.permissionType) ? "Authorized" : "Denied");
}
