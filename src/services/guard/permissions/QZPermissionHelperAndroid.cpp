/*
 * Talks to the Android permission plug-in and brings its answers back as the helper's events. Each
 * request gets its own receiver, which keeps the first answer and passes a delivery to the
 * dispatcher's inbox, from whichever thread it came on. The dispatcher empties the inbox in its
 * frame update and runs each delivery a frame later. Only then does the helper parse the status
 * and raise an event, so listeners run on the main thread.
 */
#include "services/guard/permissions/QZPermissionHelperAndroid.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/objects/Singletons.h"

namespace {

constexpr Plugin plugin(QZPermissionHelperAndroid::PluginName);

constexpr char Error_Tag[] = "QZPermission";
constexpr char Error_NotHavePermission[] =
    "Android platform don't have this permission! Please check the permission belongs to Android platform!";

// "CAMERA" becomes "android.permission.CAMERA", the form the plug-in is given; the Device calls
// take the short name.
std::string FullName(const QZPermissionData& data) {
    return std::string(QZPermissionHelperAndroid::AndroidPermissionPrefix) + data.permissionType;
}

// A new Android permission must be listed here too; otherwise HasPermission logs and returns
// false, and RequestPermission logs and raises neither event.
bool IsSupported(const QZPermissionData& data) {
    using namespace QZPermissionType;
    constexpr std::array androidPermissions{Camera, Microphone, AndroidWriteExternalStorage,
                                            AndroidReadExternalStorage};
    return Contains(androidPermissions, data.permissionType);
}

} // namespace

void QZPermissionHelperAndroid::ShowAppSettings() {
    plugin.Call(AndroidShowAppSettingsMethod);
}

bool QZPermissionHelperAndroid::HasPermission(const QZPermissionData& data) {
    if (!IsSupported(data)) {
        QZLogger::Log(Error_Tag, Error_NotHavePermission);
        return false;
    }
    // The Device value is the fallback for a reply without a boolean; as an argument it is
    // evaluated either way.
    return plugin.Call(AndroidHasPermissionMethod, {FullName(data)}).BoolOr(Device::HasPermission(data.permissionType));
}

bool QZPermissionHelperAndroid::CanRequestPermission(const QZPermissionData& data) {
    return plugin.Call(AndroidCanRequestPermissionMethod, {FullName(data)})
        .BoolOr(Device::CanRequestPermission(data.permissionType));
}

void QZPermissionHelperAndroid::RequestPermission(const QZPermissionData& data) {
    if (!IsSupported(data)) {
        QZLogger::Log(Error_NotHavePermission);
        return;
    }
    // The dispatcher must exist before an answer can come on another thread.
    QZPermissionDispatcherAndroid::Instance();
    // Shared ownership keeps the receiver alive as long as the plug-in's callback or a waiting
    // delivery holds it, and shared_from_this depends on it.
    const auto receiver = std::make_shared<QZPermissionCallBackAndroid>(
        FullName(data), PermissionResult(this, &QZPermissionHelperAndroid::OnPermissionResult));
    const Plugin::ReplyCallback answer{
        nullptr, [receiver](const std::string& result) { receiver->OnRequestPermissionResult(result); }};
    // Where the profile scripts no answer, the device's user answers as the profile says.
    if (!plugin.Call(AndroidRequestPermissionMethod, {FullName(data)}, answer).isScripted)
        Plugin::Reply(answer, Device::RequestPermission(data.permissionType) ? "Authorized" : "Denied");
}

// "android.permission.CAMERA" with "Authorized" raises OnAuthorized with "CAMERA". A status such
// as "Restricted", or a text that names no status, raises neither event.
void QZPermissionHelperAndroid::OnPermissionResult(const std::string& permission, const std::string& result) {
    const std::string type = ReplaceAll(permission, AndroidPermissionPrefix, "");
    const auto status = QZPermissionConverter::ConvertStringToPermissionStatusEnum(result);
    if (status == QZPermissionStatus::Authorized) OnAuthorized.Raise(type);
    if (status == QZPermissionStatus::Denied) OnDenied.Raise(type);
}

void QZPermissionCallBackAndroid::OnRequestPermissionResult(std::string answer) {
    {
        const std::scoped_lock lock(guard);
        // The first answer is never overwritten, which is why Deliver can read it without taking
        // the lock.
        if (result) return;
        result = std::move(answer);
    }
    QZPermissionDispatcherAndroid::Instance()->Dispatch([self = shared_from_this()] { self->Deliver(); });
}

void QZPermissionCallBackAndroid::Deliver() {
    // The callback is moved out before it is called, so the receiver no longer holds it while
    // listeners run.
    const auto deliver = std::exchange(callBack, {});
    deliver(permission, *result);
}

void QZPermissionDispatcherAndroid::Describe(Type<QZPermissionDispatcherAndroid>& type) {
    type.Base<Component>();
}

Ref<QZPermissionDispatcherAndroid> QZPermissionDispatcherAndroid::Instance() {
    return KeptSingleton<QZPermissionDispatcherAndroid>();
}

void QZPermissionDispatcherAndroid::Dispatch(std::function<void()> delivery) {
    const std::scoped_lock lock(guard);
    inbox.push_back(std::move(delivery));
}

void QZPermissionDispatcherAndroid::OnFrame() {
    std::vector<std::function<void()>> arrived;
    {
        const std::scoped_lock lock(guard);
        // Swapping keeps the lock short: other threads can go on dispatching while the routines
        // are started, and what they add waits for the next frame.
        arrived.swap(inbox);
    }
    for (auto& delivery : arrived) StartRoutine(DeliverNextFrame(std::move(delivery)));
}

// The delivery is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle once OnFrame's local list is destroyed.
Routine QZPermissionDispatcherAndroid::DeliverNextFrame(std::function<void()> delivery) {
    co_await NextFrame{};
    delivery();
}
