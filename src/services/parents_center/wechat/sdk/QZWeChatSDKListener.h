#pragma once

#include "engine/Prelude.h"
#include "services/parents_center/wechat/sdk/IQZWeChatSDKHelper.h"

/// Takes the WeChat plug-in's answers, which it sends by this object's name and the names of these actions.
class QZWeChatSDKListener : public Component {
public:
    static constexpr std::string_view ClassName = "QZWeChatSDKListener";

    static void Describe(Type<QZWeChatSDKListener>& type);

    /// Names the object, which then outlives scene loads.
    void Initialize();

    /// With the user's openId.
    Event<const std::string&> OnOneTimeSubscriptionMessageConfirmed;
    Event<> OnOneTimeSubscriptionMessageCancelled;
    /// With the authorization code.
    Event<const std::string&> OnAuthLoginAccepted;
    Event<> OnAuthLoginCancelled;
    Event<> OnAuthLoginDenied;
    Event<> OnOpenAppFromWeChat;
    Event<QZWeChatSDKShareType> OnShareSucceed;
    /// With what the mini program said.
    Event<const std::string&> OnOpenWeChatMiniProgram;

private:
    void OnOneTimeSubscriptionMessageConfirmedCallback(const std::string& openId);
    void OnOneTimeSubscriptionMessageCancelledCallback();
    void OnAuthLoginAcceptedCallback(const std::string& code);
    void OnAuthLoginCancelledCallback();
    void OnAuthLoginDeniedCallback();
    void OnOpenAppFromWeChatCallback();
    /// "0" for a friend, "1" for Moments.
    void OnShareSucceedCallback(const std::string& shareType);
    void OnOpenWeChatMiniProgramCallback(const std::string& message);
};
