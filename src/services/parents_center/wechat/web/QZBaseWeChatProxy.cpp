#include "services/parents_center/wechat/web/QZBaseWeChatProxy.h"

#include "services/parents_center/wechat/QZWeChat.h"

namespace {

struct Slot {
    Ref<QZBaseWeChatProxy> instance;
};

} // namespace

void QZBaseWeChatProxy::Describe(Type<QZBaseWeChatProxy>& type) {
    type.Base<IQZBaseWeChatProxy>();
}

Ref<QZBaseWeChatProxy> QZBaseWeChatProxy::Instance() {
    return RunValue<Slot>().instance;
}

void QZBaseWeChatProxy::Initialize() {
    if (!Instance()) RunValue<Slot>().instance = this;
}

bool QZBaseWeChatProxy::IsWeChatAppInstalled() {
    return QZWeChat::Instance().IsWeChatAppInstalled();
}

void QZBaseWeChatProxy::OpenWeChatApp() {
    QZWeChat::Instance().OpenWeChat();
}

void QZBaseWeChatProxy::ShareImageToFriend(Text data) {
    QZWeChat::Instance().ShareImageToFriend(data);
}

void QZBaseWeChatProxy::ShareImageToMoments(Text data) {
    QZWeChat::Instance().ShareImageToMoments(data);
}

void QZBaseWeChatProxy::ShareImageUrlToFriend(Text imageUrl) {
    QZWeChat::Instance().ShareImageUrlToFriend(imageUrl);
}

void QZBaseWeChatProxy::ShareImageUrlToMoments(Text imageUrl) {
    QZWeChat::Instance().ShareImageUrlToMoments(imageUrl);
}

void QZBaseWeChatProxy::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    QZWeChat::Instance().ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}

void QZBaseWeChatProxy::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    QZWeChat::Instance().ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}

bool QZBaseWeChatProxy::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    return QZWeChat::Instance().OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
}

bool QZBaseWeChatProxy::IsWeChatPopupInteractionTurnedOff() {
    return QZWeChat::Instance().IsWeChatPopupInteractionTurnedOff();
}
