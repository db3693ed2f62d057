#include "services/parents_center/wechat/sdk/QZWeChatSDKManager.h"

#include "engine/device/Device.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKConfig.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKHelperAndroid.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKHelperEditor.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKListener.h"

namespace {

constexpr auto Logger = QZWeChatLogger(QZWeChatSDKManager::ClassName);

std::unique_ptr<IQZWeChatSDKHelper> HelperForThisPlatform() {
    if (Device::IsIOS()) return std::make_unique<QZWeChatSDKHelperIOS>();
    if (Device::IsAndroid()) return std::make_unique<QZWeChatSDKHelperAndroid>();
    return std::make_unique<QZWeChatSDKHelperEditor>();
}

} // namespace

QZWeChatSDKManager::QZWeChatSDKManager() = default;
QZWeChatSDKManager::~QZWeChatSDKManager() = default;

void QZWeChatSDKManager::UseHelper(std::unique_ptr<IQZWeChatSDKHelper> helper) {
    sdkHelper = std::move(helper);
}

void QZWeChatSDKManager::Initialize() {
    if (!sdkHelper) sdkHelper = HelperForThisPlatform();
    sdkHelper->Initialize(QZWeChatSDKConfigManager::GetWeChatConfig());

    sdkListener = Object::Create(std::string(QZWeChatSDKListener::ClassName))->Add<QZWeChatSDKListener>();
    sdkListener->Initialize();
    using M = QZWeChatSDKManager;
    sdkListener->OnOneTimeSubscriptionMessageConfirmed.Add(this, &M::HandleOnOneTimeSubscriptionMessageConfirmed);
    sdkListener->OnOneTimeSubscriptionMessageCancelled.Add(this, &M::HandleOnOneTimeSubscriptionMessageCancelled);
    sdkListener->OnAuthLoginAccepted.Add(this, &M::HandleOnAuthLoginAccepted);
    sdkListener->OnAuthLoginCancelled.Add(this, &M::HandleOnAuthLoginCancelled);
    sdkListener->OnAuthLoginDenied.Add(this, &M::HandleOnAuthLoginDenied);
    sdkListener->OnShareSucceed.Add(this, &M::HandleOnShareSucceed);
    sdkListener->OnOpenAppFromWeChat.Add(this, &M::HandleOnOpenAppFromWeChat);
}

bool QZWeChatSDKManager::IsWeChatAppInstalled() const {
    return sdkHelper && sdkHelper->IsWeChatAppInstalled();
}

bool QZWeChatSDKManager::CheckInstalled() {
    if (IsWeChatAppInstalled()) return true;
    OnSDKWeChatAppNotInstalled.Raise();
    return false;
}

void QZWeChatSDKManager::TryOneTimeSubscriptionMessage() {
    if (CheckInstalled()) sdkHelper->OneTimeSubscriptionMessage();
}

void QZWeChatSDKManager::TryAuthLogin(Callback<Text> onAccepted) {
    if (!CheckInstalled()) return;
    onSDKAuthLoginAccepted = std::move(onAccepted);
    sdkHelper->AuthLogin();
}

void QZWeChatSDKManager::TryOpenWeChatApp() {
    if (CheckInstalled()) sdkHelper->OpenWeChatApp();
}

void QZWeChatSDKManager::CheckActionBackFromWeChatApp() {
    if (sdkHelper) sdkHelper->CheckActionBackFromWeChatApp();
}

void QZWeChatSDKManager::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    if (sdkHelper) sdkHelper->OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}

void QZWeChatSDKManager::ShareImageToFriend(Text data) {
    if (sdkHelper) sdkHelper->ShareImageToFriend(GetBase64ImageData(data));
}

void QZWeChatSDKManager::ShareImageToMoments(Text data) {
    if (sdkHelper) sdkHelper->ShareImageToMoments(GetBase64ImageData(data));
}

void QZWeChatSDKManager::ShareImageUrlToFriend(Text imageUrl) {
    if (sdkHelper) sdkHelper->ShareImageUrlToFriend(imageUrl);
}

void QZWeChatSDKManager::ShareImageUrlToMoments(Text imageUrl) {
    if (sdkHelper) sdkHelper->ShareImageUrlToMoments(imageUrl);
}

void QZWeChatSDKManager::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (sdkHelper) sdkHelper->ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}

void QZWeChatSDKManager::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (sdkHelper) sdkHelper->ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}

std::string QZWeChatSDKManager::GetWeChatLaunchAppData() const {
    return sdkHelper ? sdkHelper->GetWeChatLaunchAppData() : "";
}

bool QZWeChatSDKManager::HasNewWeChatLaunchAppData() const {
    return sdkHelper && sdkHelper->HasNewWeChatLaunchAppData();
}

std::string QZWeChatSDKManager::GetBase64ImageData(std::string_view data) {
    constexpr std::string_view Start = "data:image/", End = ";base64,";
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!data.starts_with(Start)) return std::string(data);
    size_t end = Start.size();
    while (end < data.size() && isLetter(data[end])) ++end;
    const bool isPrefix = end > Start.size() && data.substr(end).starts_with(End);
    return std::string(isPrefix ? data.substr(end + End.size()) : data);
}

void QZWeChatSDKManager::HandleOnOneTimeSubscriptionMessageConfirmed(Text openId) {
    Logger.Info("OneTimeSubscription confirmed, openId is {}", QZWeChatMasked(openId));
    OnSDKOneTimeSubscriptionMessageConfirmed.Raise(openId);
}

void QZWeChatSDKManager::HandleOnOneTimeSubscriptionMessageCancelled() {
    Logger.Info("OneTimeSubscription cancelled.");
    OnSDKOneTimeSubscriptionMessageCancelled.Raise();
}

void QZWeChatSDKManager::HandleOnAuthLoginAccepted(Text code) {
    Logger.Info("Auth login accepted.");
    onSDKAuthLoginAccepted(code);
}

void QZWeChatSDKManager::HandleOnAuthLoginCancelled() {
    Logger.Info("Auth login cancelled.");
    OnSDKAuthLoginCancelled.Raise();
}

void QZWeChatSDKManager::HandleOnAuthLoginDenied() {
    Logger.Info("Auth login denied.");
    OnSDKAuthLoginDenied.Raise();
}

void QZWeChatSDKManager::HandleOnShareSucceed(QZWeChatSDKShareType shareType) {
    Logger.Info("Share succeed.");
    OnSDKShareSucceed.Raise(shareType);
}

void QZWeChatSDKManager::HandleOnOpenAppFromWeChat() {
    Logger.Info("Open App from WeChat.");
    OnSDKOpenAppFromWeChat.Raise();
}
