#pragma once

#include "engine/device/Plugin.h"
#include "services/parents_center/wechat/sdk/IQZWeChatSDKHelper.h"

/// WeChat through the maker's plug-in on a phone. The device profile scripts what the plug-in answers and sends:
/// where it says nothing, WeChat is not installed and nothing comes back.
class QZWeChatSDKPluginHelper : public IQZWeChatSDKHelper {
public:
    static constexpr std::string_view InitializeMethodName = "Initialize";
    static constexpr std::string_view OneTimeSubscriptionMessageMethodName = "OneTimeSubscriptionMessage";
    static constexpr std::string_view AuthLoginMethodName = "AuthLogin";
    static constexpr std::string_view CheckActionBackFromWeChatAppMethodName = "CheckActionBackFromWeChatApp";
    static constexpr std::string_view ShareImageToFriendMethodName = "ShareImageToFriend";
    static constexpr std::string_view ShareImageToMomentsMethodName = "ShareImageToMoments";
    static constexpr std::string_view ShareImageUrlToFriendMethodName = "ShareImageUrlToFriend";
    static constexpr std::string_view ShareImageUrlToMomentsMethodName = "ShareImageUrlToMoments";
    static constexpr std::string_view ShareUrlToFriendMethodName = "ShareUrlToFriend";
    static constexpr std::string_view ShareUrlToMomentsMethodName = "ShareUrlToMoments";
    static constexpr std::string_view OpenWeChatMiniProgramMethodName = "OpenWeChatMiniProgram";
    static constexpr std::string_view IsWeChatAppInstalledMethodName = "IsWeChatAppInstalled";
    static constexpr std::string_view OpenWeChatAppMethodName = "OpenWeChatApp";
    static constexpr std::string_view GetWeChatLaunchAppDataMethodName = "GetWeChatLaunchAppData";
    static constexpr std::string_view HasNewWeChatLaunchAppDataMethodName = "HasNewWeChatLaunchAppData";

    explicit QZWeChatSDKPluginHelper(std::string_view pluginName) : plugin(pluginName) {}

    void Initialize(Text configData) override;
    void OneTimeSubscriptionMessage() override;
    void AuthLogin() override;
    void CheckActionBackFromWeChatApp() override;
    void ShareImageToFriend(Text data) override;
    void ShareImageToMoments(Text data) override;
    void ShareImageUrlToFriend(Text imageUrl) override;
    void ShareImageUrlToMoments(Text imageUrl) override;
    void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) override;
    void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) override;
    void OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) override;
    bool IsWeChatAppInstalled() override;
    void OpenWeChatApp() override;
    std::string GetWeChatLaunchAppData() override;
    bool HasNewWeChatLaunchAppData() override;

private:
    Plugin plugin;
};

/// On Android.
class QZWeChatSDKHelperAndroid : public QZWeChatSDKPluginHelper {
public:
    static constexpr std::string_view AndroidJavaClassName = "com.kestova.qzwechat.QZWeChatSDKHelper";

    QZWeChatSDKHelperAndroid() : QZWeChatSDKPluginHelper(AndroidJavaClassName) {}
};

/// On iOS, where the plug-in is a library of native functions.
class QZWeChatSDKHelperIOS : public QZWeChatSDKPluginHelper {
public:
    static constexpr std::string_view NativeLibraryName = "QZWeChatSDKHelper";

    QZWeChatSDKHelperIOS() : QZWeChatSDKPluginHelper(NativeLibraryName) {}
};
