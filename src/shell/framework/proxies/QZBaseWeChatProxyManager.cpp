/*
 * Stands between the services and a WeChat proxy that may be absent. The proxy comes either from
 * the build, through Initialize, or from a caller, through Use, and both ways end in the same
 * wiring. The other methods forward to it, and without one they do nothing or answer false.
 */
#include "shell/framework/proxies/QZBaseWeChatProxyManager.h"

void QZBaseWeChatProxyManager::Initialize() {
    // Only the first call searches, and none does once Use has supplied a proxy.
    if (std::exchange(isInitialized, true)) return;
    if (auto proxies = Implementations<IQZBaseWeChatProxy>(); !proxies.empty()) Use(std::move(proxies.front()));
}

// The proxy must not be null, as it is used at once. The manager takes ownership, and a proxy it
// held before is destroyed.
void QZBaseWeChatProxyManager::Use(std::unique_ptr<IQZBaseWeChatProxy> proxy) {
    // Set here as well, so that a later Initialize does not replace this proxy with the build's
    // own.
    isInitialized = true;
    weChatProxy = std::move(proxy);
    weChatProxy->Initialize();
    weChatProxy->OnShareToFriendSucceed.Add(this, [this] { OnShareToFriendSucceed.Raise(); });
    weChatProxy->OnShareToMomentsSucceed.Add(this, [this] { OnShareToMomentsSucceed.Raise(); });
}

bool QZBaseWeChatProxyManager::IsWeChatPopupInteractionTurnedOff() const {
    return weChatProxy && weChatProxy->IsWeChatPopupInteractionTurnedOff();
}

void QZBaseWeChatProxyManager::OpenWeChatApp() {
    if (weChatProxy) weChatProxy->OpenWeChatApp();
}

void QZBaseWeChatProxyManager::ShareImageToFriend(Text data) {
    if (weChatProxy) weChatProxy->ShareImageToFriend(data);
}

void QZBaseWeChatProxyManager::ShareImageToMoments(Text data) {
    if (weChatProxy) weChatProxy->ShareImageToMoments(data);
}

void QZBaseWeChatProxyManager::ShareImageUrlToFriend(Text imageUrl) {
    if (weChatProxy) weChatProxy->ShareImageUrlToFriend(imageUrl);
}

void QZBaseWeChatProxyManager::ShareImageUrlToMoments(Text imageUrl) {
    if (weChatProxy) weChatProxy->ShareImageUrlToMoments(imageUrl);
}

void QZBaseWeChatProxyManager::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (weChatProxy) weChatProxy->ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}

void QZBaseWeChatProxyManager::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (weChatProxy) weChatProxy->ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}

void QZBaseWeChatProxyManager::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    // The proxy's bool result is not passed on to the caller.
    if (weChatProxy) weChatProxy->OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}
