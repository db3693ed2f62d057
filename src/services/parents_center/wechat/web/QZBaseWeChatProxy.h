#pragma once

#include "shell/framework/proxies/QZBaseWeChatProxyManager.h"

/// The framework's way to the WeChat module. Before the module is initialised it answers false and does nothing.
class QZBaseWeChatProxy : public IQZBaseWeChatProxy {
public:
    static void Describe(Type<QZBaseWeChatProxy>& type);
    /// Empty until the framework has made one.
    static Ref<QZBaseWeChatProxy> Instance();

    void Initialize() override;
    bool IsWeChatAppInstalled() override;
    void OpenWeChatApp() override;
    void ShareImageToFriend(Text data) override;
    void ShareImageToMoments(Text data) override;
    void ShareImageUrlToFriend(Text imageUrl) override;
    void ShareImageUrlToMoments(Text imageUrl) override;
    void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) override;
    void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) override;
    bool OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) override;
    bool IsWeChatPopupInteractionTurnedOff() override;

    void SendShareToFriendSucceedEvent() { OnShareToFriendSucceed.Raise(); }
    void SendShareToMomentsSucceedEvent() { OnShareToMomentsSucceed.Raise(); }
};
