#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/IQZPermissionHelper.h"

#include <memory>
#include <mutex>

/// Asks through the permission plug-in. The start-up scenes use one of their own before any module runs.
class QZPermissionHelperAndroid : public IQZPermissionHelper {
public:
    static constexpr std::string_view PluginName = "com.kestova.permissionhelper.PermissionHelper";
    static constexpr std::string_view AndroidPermissionPrefix = "android.permission.";
    static constexpr std::string_view AndroidShowAppSettingsMethod = "showAppSettings";
    static constexpr std::string_view AndroidHasPermissionMethod = "hasPermission";
    static constexpr std::string_view AndroidRequestPermissionMethod = "requestPermission";
    static constexpr std::string_view AndroidCanRequestPermissionMethod = "canRequestPermission";

    /// The plug-in's answer to one request: the full permission name and the name of a QZPermissionStatus.
    using PermissionResult = Callback<const std::string&, const std::string&>;

    void ShowAppSettings() override;
    bool HasPermission(const QZPermissionData& data) override;
    void RequestPermission(const QZPermissionData& data) override;
    bool CanRequestPermission(const QZPermissionData& data) override;

private:
    void OnPermissionResult(const std::string& permission, const std::string& result);
};

/// What the plug-in answers one request through. It may be called on any thread, and more than once: only the first
/// answer reaches the helper, on the main thread a frame later.
class QZPermissionCallBackAndroid : public std::enable_shared_from_this<QZPermissionCallBackAndroid> {
public:
    /// The plug-in's interface that this implements.
    static constexpr std::string_view PermissionReceiver = "com.kestova.permissionhelper.PermissionReceiver";

    QZPermissionCallBackAndroid(std::string permission, QZPermissionHelperAndroid::PermissionResult callBack)
        : permission(std::move(permission)), callBack(std::move(callBack)) {}

    void OnRequestPermissionResult(std::string result);

private:
    void Deliver();

    std::mutex guard;
    std::optional<std::string> result;
    /// The full name, with its prefix.
    std::string permission;
    /// Empty once the answer is delivered.
    QZPermissionHelperAndroid::PermissionResult callBack;
};

/// Carries the plug-in's answers over to the main thread, and hands each over a frame after it came.
class QZPermissionDispatcherAndroid : public Component {
public:
    static void Describe(Type<QZPermissionDispatcherAndroid>& type);
    /// Made at first use, on the main thread, and kept across scene loads.
    static Ref<QZPermissionDispatcherAndroid> Instance();

    /// Any thread.
    void Dispatch(std::function<void()> delivery);

    void OnFrame() override;

private:
    Routine DeliverNextFrame(std::function<void()> delivery);

    std::mutex guard;
    std::vector<std::function<void()>> inbox;
};
