#include "services/parents_center/wechat/sdk/QZWeChatSDKHelperEditor.h"

#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"

namespace {

constexpr auto Logger = QZWeChatLogger("QZWeChatSDKHelperEditor");

} // namespace

void QZWeChatSDKHelperEditor::Initialize(Text configData) {
    Logger.Info("Initialize with configData: {}", QZWebRequestUtils::MaskBody(configData));
}

void QZWeChatSDKHelperEditor::OneTimeSubscriptionMessage() {
    Logger.Info("One time subscription message!");
}

void QZWeChatSDKHelperEditor::AuthLogin() {
    Logger.Info("Auth login WeChat!");
}

void QZWeChatSDKHelperEditor::CheckActionBackFromWeChatApp() {
    Logger.Info("Check action back from WeChat App!");
}

// A picture in Base64 is no reading for a log.
void QZWeChatSDKHelperEditor::ShareImageToFriend(Text data) {
    Logger.Info("Share image to friend base64 data: ({} characters)", data.size());
}

void QZWeChatSDKHelperEditor::ShareImageToMoments(Text data) {
    Logger.Info("Share image to moments base64 data: ({} characters)", data.size());
}

void QZWeChatSDKHelperEditor::ShareImageUrlToFriend(Text imageUrl) {
    Logger.Info("Share image url to friend: {}", QZWebRequestUtils::MaskUrl(imageUrl));
}

void QZWeChatSDKHelperEditor::ShareImageUrlToMoments(Text imageUrl) {
    Logger.Info("Share image url to moments: {}", QZWebRequestUtils::MaskUrl(imageUrl));
}

void QZWeChatSDKHelperEditor::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    Logger.Info("Share url to friend title: {} description: {} webPageUrl: {} thumbImageUrl: {}", title, description,
                QZWebRequestUtils::MaskUrl(webPageUrl), QZWebRequestUtils::MaskUrl(thumbImageUrl));
}

void QZWeChatSDKHelperEditor::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    Logger.Info("Share url to moments title: {} description: {} webPageUrl: {} thumbImageUrl: {}", title, description,
                QZWebRequestUtils::MaskUrl(webPageUrl), QZWebRequestUtils::MaskUrl(thumbImageUrl));
}

void QZWeChatSDKHelperEditor::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    Logger.Info("Open WeChat mini program: Id: {} Path: {}", miniProgramId, miniProgramPath);
}

void QZWeChatSDKHelperEditor::OpenWeChatApp() {
    Logger.Info("Open WeChat app!");
}

std::string QZWeChatSDKHelperEditor::GetWeChatLaunchAppData() {
    Logger.Info("Try Get WeChat Open Launch App Data!");
    return {};
}
