#pragma once

#include "engine/Prelude.h"

class QZWeChatDataAccountBindingRequestProcessor;
class QZWeChatSDKManager;

/// Binds the parent's account to WeChat when the account pages ask, and tells them how it went. It hears only
/// requests for the SDK key "WeChat".
class QZWeChatAccountBindingManager : public Tracked {
public:
    using Text = const std::string&;

    static constexpr std::string_view SDKKey = "WeChat";

    explicit QZWeChatAccountBindingManager(QZWeChatSDKManager& sdkManager);
    ~QZWeChatAccountBindingManager() override;

    /// The first call subscribes and offers the texts; a later one only takes the new values.
    void Initialize(int boundCheckTimes, int boundCheckInterval);
    /// The WeChat login of a binding was cancelled or refused.
    void AccountBindingCanceled();

private:
    void HandleOnAccountBindingStatusRequested(Text sdkKey, Text token);
    void HandleOnAccountBindingQRCodeDataRequested(Text sdkKey, Text token);
    void HandleOnAccountBindingRequested(Text sdkKey, Text token);
    void HandleOnAccountUnBindingRequested(Text sdkKey, Text token);
    void HandleOnAccountOpenSocialAppRequested(Text sdkKey);

    QZWeChatSDKManager& sdkManager;
    std::unique_ptr<QZWeChatDataAccountBindingRequestProcessor> requestProcessor;
    int boundCheckTimes = 0;
    int boundCheckInterval = 0;
    bool isInitialized = false;
};
