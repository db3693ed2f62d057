#pragma once

#include "engine/Prelude.h"

/// Keeps the WeChat module in step with the app: it shows a pending update alert while a WeChat session is active,
/// and says when the app comes back to the front, as it does from WeChat.
class QZWeChatRuntimeHelper : public Component {
public:
    static constexpr std::string_view ObjectName = "QZWeChatRuntimeHelper";

    static void Describe(Type<QZWeChatRuntimeHelper>& type);

    void Initialize();

    void OnAppPaused(bool paused) override;

    /// The session has just become active: an update alert that came before it is shown now.
    void HandleOnSessionActive();

    Event<> HandleOnApplicationPause;

private:
    void HandleOnUtilitiesAndModulesLaunched();
    void HandleOnAlertPending();

    /// Set once the modules are launched, when the update alert module is there.
    bool isWatchingUpdates = false;
};

namespace QZWeChatBuildPlatformChecker {

/// A build for Huawei's store, where the parents' gate always shows.
bool IsHuaweiPlatform();

} // namespace QZWeChatBuildPlatformChecker
