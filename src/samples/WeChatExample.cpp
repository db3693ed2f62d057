/*
 * A component that starts the framework and tries the WeChat module through three actions.
 * Creation subscribes to the launch event and starts the launch; the handler then logs the app and
 * template ids from the runtime data. The actions go straight to the module's single instance and
 * keep no state here.
 */
#include "common/helpers/QZLogger.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "shell/framework/QZBase.h"

namespace {

/// Shows the WeChat module's popup, login and sharing. Its answers go to the log.
class QZWeChatExample : public Component {
public:
    static void Describe(Type<QZWeChatExample>& type) {
        type.Base<Component>()
            .Action("ShowPopup", &QZWeChatExample::ShowPopup)
            .Action("Login", &QZWeChatExample::Login)
            .Action("ShareImage", &QZWeChatExample::ShareImage);
    }

    void OnCreated() override {
        // Subscribing comes before the launch call, so the event is caught even if the launch
        // completes within that call.
        QZBase::Instance()->OnUtilitiesAndModulesLaunched.Add(this, &QZWeChatExample::HandleOnLaunched);
        QZBase::Instance()->LaunchUtilitiesAndModules();
    }

    // The subscription is bound to this component, so it has to go before the component does.
    void OnDestroyed() override { QZBase::Instance()->OnUtilitiesAndModulesLaunched.RemoveAll(this); }

    void ShowPopup() { QZWeChat::Instance().AnimateInWeChatPopup(); }

    void Login() {
        // The text of the answer is ignored, so each reply logs the same line.
        QZWeChat::Instance().AuthLoginWeChat({this, [](const std::string&) { QZLogger::Log(ClassName, "Hello"); }});
    }

    void ShareImage() {
        QZWeChat& weChat = QZWeChat::Instance();
        weChat.ShareImageUrlToFriend(SharedImageUrl);
        QZLogger::LogError(ClassName,
                           fmt::format("Is WeChat Installed: {}", weChat.IsWeChatAppInstalled() ? "True" : "False"));
    }

private:
    static constexpr std::string_view ClassName = "QZWeChatExample";
    static constexpr char SharedImageUrl[] = "https://example.com/oddmere/share.png";

    void HandleOnLaunched() {
        const WeChatInformationData& weChat = QZBase::Instance()->RuntimeCoreData().weChatInformationData;
        QZLogger::Log(ClassName,
                      fmt::format("WeChat app id: {}, template id: {}", weChat.weChatAppID, weChat.weChatTemplateID));
    }
};

} // namespace
