#pragma once

#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "services/parents_center/wechat/popups/QZWeChatPopup.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKHelperAndroid.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "support/BackendTest.h"

/// The WeChat module on the sample backend, on a phone whose WeChat answers as the test says.
class WeChatTest : public BackendTest {
protected:
    static constexpr std::string_view SDK = QZWeChatSDKHelperAndroid::AndroidJavaClassName;
    static constexpr char Enabled[] =
        "QZBaseRuntimeData: {weChatInformationData: {enabled: true, weChatTemplateID: tpl-7}, "
        "baseInformationData: {killParentsLock: true}}";

    /// The backend answers with the sample data, but with no update alert, which would be shown first and take the
    /// screen from the module's own popups.
    void SetUp() override {
        BackendTest::SetUp();
        for (const char* path : {"/china/", "/global/"}) server.On(path, {.body = Data()});
    }
    std::string Data() const {
        // An alert without a store address is no alert.
        const std::string updater = server.Sample("sections/updaterData.json");
        const std::string field = R"("appStoreUrl": ")";
        const size_t from = updater.find(field) + field.size();
        std::string withoutAlert = updater;
        withoutAlert.erase(from, updater.find('"', from) - from);
        return ReplaceAll(server.Sample("api/data.json"), updater, withoutAlert);
    }

    static QZWeChat& WeChat() { return QZWeChat::Instance(); }
    static const Plugin& Sdk() {
        static const Plugin sdk(SDK);
        return sdk;
    }

    /// A new run with the module on, on an Android phone with WeChat unless told otherwise.
    void Start(bool hasWeChat = true, std::string_view settings = "{}") {
        Connect(Enabled);
        Settings::Overlay(Yaml::Parse(settings, "settings"));
        DeviceProfile& device = Device::Profile();
        device.platform = DevicePlatform::Android;
        if (hasWeChat) device.plugins.push_back(Answer("IsWeChatAppInstalled", {.result = "true"}));
        Launch();
        ASSERT_TRUE(RunUntil([] { return QZBaseLanguageManager::Instance().IsModuleLanguageLoaded("QZWeChat"); }));
    }

    static PluginAnswer Answer(std::string method, PluginAnswer answer) {
        answer.plugin = std::string(SDK);
        answer.method = std::move(method);
        return answer;
    }
    /// WeChat answers the subscribe message by sending this openId, or by cancelling when there is none.
    static void SubscriptionEndsWith(const std::optional<std::string>& openId) {
        const PluginMessage message{.object = "QZWeChatSDKListener",
                                    .method = openId ? "OnOneTimeSubscriptionMessageConfirmedCallback"
                                                     : "OnOneTimeSubscriptionMessageCancelledCallback",
                                    .text = openId.value_or("")};
        Device::Profile().plugins.push_back(Answer("OneTimeSubscriptionMessage", {.messages = {message}}));
    }

    static Ref<QZWeChatPopup> Popup() { return Object::FindFirst<QZWeChatPopup>(Inactive::Include); }
    static bool PopupShows() { return Popup() && Popup()->Self()->IsActiveSelf() && WeChat().IsModuleOnScreen(); }
    bool ShowPopup() {
        return RunUntil([] { return PopupShows(); }) && (Run(1), true);
    }
    void TapPicture() { TapAt(Popup()->Self()->FindChild("Panel/Picture")->Get<UIRect>()->ScreenRect().Center()); }
    void TapClose() { TapAt(Popup()->Self()->FindChild("Panel/Close")->Get<UIRect>()->ScreenRect().Center()); }
};
