#pragma once

#include "services/parents_center/wechat/sdk/IQZWeChatSDKHelper.h"

/// WeChat on a desktop, where it is never installed: each call is only logged.
class QZWeChatSDKHelperEditor : public IQZWeChatSDKHelper {
public:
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
    bool IsWeChatAppInstalled() override { return false; }
    void OpenWeChatApp() override;
    std::string GetWeChatLaunchAppData() override;
    bool HasNewWeChatLaunchAppData() override { return false; }
};
