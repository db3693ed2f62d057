#pragma once

#include "engine/Prelude.h"

/// What the WeChat module offers the other services. "Friend" is a chat, "Moments" the user's timeline.
class IQZBaseWeChatProxy : public Tracked {
public:
    using Text = const std::string&;

    virtual void Initialize() = 0;
    virtual bool IsWeChatAppInstalled() = 0;
    virtual void OpenWeChatApp() = 0;
    virtual void ShareImageToFriend(Text data) = 0;
    virtual void ShareImageToMoments(Text data) = 0;
    virtual void ShareImageUrlToFriend(Text imageUrl) = 0;
    virtual void ShareImageUrlToMoments(Text imageUrl) = 0;
    virtual void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) = 0;
    virtual void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) = 0;
    virtual bool OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) = 0;
    virtual bool IsWeChatPopupInteractionTurnedOff() = 0;

    Event<> OnShareToFriendSucceed;
    Event<> OnShareToMomentsSucceed;
};

/// Reaches WeChat for services that need not know whether it is in the build. Without it nothing happens.
class QZBaseWeChatProxyManager : public Tracked {
public:
    using Text = const std::string&;

    static QZBaseWeChatProxyManager& Instance() { return RunValue<QZBaseWeChatProxyManager>(); }

    void Initialize();
    /// Puts this in the place of the build's own proxy.
    void Use(std::unique_ptr<IQZBaseWeChatProxy> proxy);

    bool IsWeChatAppInstalled() const { return weChatProxy && weChatProxy->IsWeChatAppInstalled(); }
    bool IsWeChatPopupInteractionTurnedOff() const;
    void OpenWeChatApp();
    void ShareImageToFriend(Text data);
    void ShareImageToMoments(Text data);
    void ShareImageUrlToFriend(Text imageUrl);
    void ShareImageUrlToMoments(Text imageUrl);
    void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    void OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath);

    Event<> OnShareToFriendSucceed;
    Event<> OnShareToMomentsSucceed;

private:
    std::unique_ptr<IQZBaseWeChatProxy> weChatProxy;
    bool isInitialized = false;
};
