#pragma once

#include "engine/data/Enum.h"

#include <string>

/// Where a share went: to a chat, or to the user's timeline.
NAMED_ENUM(QZWeChatSDKShareType, ShareToFriend, ShareToMoments);

/// The way to WeChat on one platform. Answers come later, as messages to the object "QZWeChatSDKListener".
class IQZWeChatSDKHelper {
public:
    using Text = const std::string&;

    virtual ~IQZWeChatSDKHelper() = default;

    /// With the JSON text of a QZWeChatSDKConfig.
    virtual void Initialize(Text configData) = 0;
    virtual void OneTimeSubscriptionMessage() = 0;
    virtual void AuthLogin() = 0;
    virtual void CheckActionBackFromWeChatApp() = 0;
    /// In Base64.
    virtual void ShareImageToFriend(Text data) = 0;
    virtual void ShareImageToMoments(Text data) = 0;
    virtual void ShareImageUrlToFriend(Text imageUrl) = 0;
    virtual void ShareImageUrlToMoments(Text imageUrl) = 0;
    virtual void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) = 0;
    virtual void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) = 0;
    virtual void OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) = 0;
    virtual bool IsWeChatAppInstalled() = 0;
    virtual void OpenWeChatApp() = 0;
    virtual std::string GetWeChatLaunchAppData() = 0;
    virtual bool HasNewWeChatLaunchAppData() = 0;
};
