#include "services/parents_center/wechat/sdk/QZWeChatSDKListener.h"

#include "services/parents_center/wechat/QZWeChatLogger.h"

namespace {

constexpr auto Logger = QZWeChatLogger(QZWeChatSDKListener::ClassName);

} // namespace

void QZWeChatSDKListener::Describe(Type<QZWeChatSDKListener>& type) {
    using L = QZWeChatSDKListener;
    type.Base<Component>()
        .Action("OnOneTimeSubscriptionMessageConfirmedCallback", &L::OnOneTimeSubscriptionMessageConfirmedCallback)
        .Action("OnOneTimeSubscriptionMessageCancelledCallback", &L::OnOneTimeSubscriptionMessageCancelledCallback)
        .Action("OnAuthLoginAcceptedCallback", &L::OnAuthLoginAcceptedCallback)
        .Action("OnAuthLoginCancelledCallback", &L::OnAuthLoginCancelledCallback)
        .Action("OnAuthLoginDeniedCallback", &L::OnAuthLoginDeniedCallback)
        .Action("OnOpenAppFromWeChatCallback", &L::OnOpenAppFromWeChatCallback)
        .Action("OnShareSucceedCallback", &L::OnShareSucceedCallback)
        .Action("OnOpenWeChatMiniProgramCallback", &L::OnOpenWeChatMiniProgramCallback);
}

void QZWeChatSDKListener::Initialize() {
    Self()->SetName(std::string(ClassName));
    Self()->KeepAcrossScenes();
}

void QZWeChatSDKListener::OnOneTimeSubscriptionMessageConfirmedCallback(const std::string& openId) {
    OnOneTimeSubscriptionMessageConfirmed.Raise(openId);
}

void QZWeChatSDKListener::OnOneTimeSubscriptionMessageCancelledCallback() {
    OnOneTimeSubscriptionMessageCancelled.Raise();
}

void QZWeChatSDKListener::OnAuthLoginAcceptedCallback(const std::string& code) {
    OnAuthLoginAccepted.Raise(code);
}

void QZWeChatSDKListener::OnAuthLoginCancelledCallback() {
    OnAuthLoginCancelled.Raise();
}

void QZWeChatSDKListener::OnAuthLoginDeniedCallback() {
    OnAuthLoginDenied.Raise();
}

void QZWeChatSDKListener::OnOpenAppFromWeChatCallback() {
    OnOpenAppFromWeChat.Raise();
}

void QZWeChatSDKListener::OnShareSucceedCallback(const std::string& shareType) {
    const std::optional<int> value = ParseInt(Trim(shareType));
    if (!value || !IsNamedValue(QZWeChatSDKShareType(*value))) {
        Logger.Warning("Ignored a share of an unknown type: {}", shareType);
        return;
    }
    OnShareSucceed.Raise(QZWeChatSDKShareType(*value));
}

void QZWeChatSDKListener::OnOpenWeChatMiniProgramCallback(const std::string& message) {
    OnOpenWeChatMiniProgram.Raise(message);
}
