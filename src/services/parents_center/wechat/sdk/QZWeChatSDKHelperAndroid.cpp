#include "services/parents_center/wechat/sdk/QZWeChatSDKHelperAndroid.h"

void QZWeChatSDKPluginHelper::Initialize(Text configData) {
    plugin.Call(InitializeMethodName, {configData});
}

void QZWeChatSDKPluginHelper::OneTimeSubscriptionMessage() {
    plugin.Call(OneTimeSubscriptionMessageMethodName);
}

void QZWeChatSDKPluginHelper::AuthLogin() {
    plugin.Call(AuthLoginMethodName);
}

void QZWeChatSDKPluginHelper::CheckActionBackFromWeChatApp() {
    plugin.Call(CheckActionBackFromWeChatAppMethodName);
}

void QZWeChatSDKPluginHelper::ShareImageToFriend(Text data) {
    plugin.Call(ShareImageToFriendMethodName, {data});
}

void QZWeChatSDKPluginHelper::ShareImageToMoments(Text data) {
    plugin.Call(ShareImageToMomentsMethodName, {data});
}

void QZWeChatSDKPluginHelper::ShareImageUrlToFriend(Text imageUrl) {
    plugin.Call(ShareImageUrlToFriendMethodName, {imageUrl});
}

void QZWeChatSDKPluginHelper::ShareImageUrlToMoments(Text imageUrl) {
    plugin.Call(ShareImageUrlToMomentsMethodName, {imageUrl});
}

void QZWeChatSDKPluginHelper::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    plugin.Call(ShareUrlToFriendMethodName, {title, description, webPageUrl, thumbImageUrl});
}

void QZWeChatSDKPluginHelper::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    plugin.Call(ShareUrlToMomentsMethodName, {title, description, webPageUrl, thumbImageUrl});
}

void QZWeChatSDKPluginHelper::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    plugin.Call(OpenWeChatMiniProgramMethodName, {miniProgramId, miniProgramPath});
}

bool QZWeChatSDKPluginHelper::IsWeChatAppInstalled() {
    return plugin.Call(IsWeChatAppInstalledMethodName).BoolOr(false);
}

void QZWeChatSDKPluginHelper::OpenWeChatApp() {
    plugin.Call(OpenWeChatAppMethodName);
}

std::string QZWeChatSDKPluginHelper::GetWeChatLaunchAppData() {
    return plugin.Call(GetWeChatLaunchAppDataMethodName).TextOr();
}

bool QZWeChatSDKPluginHelper::HasNewWeChatLaunchAppData() {
    return plugin.Call(HasNewWeChatLaunchAppDataMethodName).BoolOr(false);
}
