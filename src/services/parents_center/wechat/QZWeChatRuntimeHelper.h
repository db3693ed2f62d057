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

    Event<> HandleOnApplicationPause;

private:
    void HandleOnUtilitiesAndModulesLaunched();
    void HandleOnAlertPending();
};

namespace QZWeChatBuildPlatformChecker {

/// A build for Huawei's store, where the parents' gate always shows.
bool IsHuaweiPlatform();

} // namespace QZWeChatBuildPlatformChecker
