#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

struct QZWeChatMiniProgramConfigData;
enum class QZWeChatSDKShareType : int;

/// The module for builds in China: the popup that invites a parent to follow the maker on WeChat, the rewards for
/// following, sharing, logging in and binding an account. Until it is initialised, and so in every build that does
/// not enable it, it answers false or nothing and does nothing.
class QZWeChat : public IQZBaseModuleProxy {
public:
    using Text = const std::string&;

    static void Describe(Type<QZWeChat>& type);
    /// A stand-in until the framework has initialised the module, so do not keep it.
    static QZWeChat& Instance();

    static Event<>& OnWeChatPopupShown();
    // With whether the user follows, and the game's parameters from the backend.
    static Event<bool, Text>& OnUserAndGameDataUpdated();
    static Event<bool, Text>& OnUserDataUpdatedWithNoGameRewards();

    QZWeChat();
    ~QZWeChat() override;

    void Initialize() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZWeChat; }
    bool IsModuleOnScreen() const override;
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;
    void SetIsModuleOnScreen(bool onScreen);

    /// When the popup cannot show now, it is tried again as its picture and the user's data arrive.
    bool AnimateInWeChatPopup();
    void AnimateOutWeChatPopup();
    void AnimateInGameRewardsUnlockedPopup();

    bool IsUserFollowing() const;
    std::string UserInitialFollowDate_UTC() const;
    /// The popup's picture or the user's data has come in this run.
    bool IsWeChatSessionActive() const { return isWeChatSessionActive; }
    bool GetCrmEnabledStatus() const;
    std::vector<QZWeChatMiniProgramConfigData> GetMiniProgramConfigs() const;
    bool IsWeChatPopupInteractionTurnedOff() const;

    bool IsWeChatAppInstalled() const;
    /// The callback gets the authorization code. Without WeChat the user is told so instead.
    void AuthLoginWeChat(Callback<Text> onAccepted);

    // Without WeChat these do nothing.
    void OpenWeChat();
    /// In Base64, which may be a data URL.
    void ShareImageToFriend(Text data);
    void ShareImageToMoments(Text data);
    void ShareImageUrlToFriend(Text imageUrl);
    void ShareImageUrlToMoments(Text imageUrl);
    void ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    void ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl);
    bool OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath);

    // What WeChat opened the app with.
    std::optional<std::string> TryGetNewWeChatLaunchAppData() const;
    bool HasNewWeChatLaunchAppData() const;
    std::string GetCacheWeChatLaunchAppData() const;

private:
    struct Parts;

    bool TryShowPopup();
    void TryShowWaitingPopup();
    void LeaveScreen() { SetIsModuleOnScreen(false); }
    void HandleOnPopupTapped();
    void HandleOnParentsLockPassed(bool isPassed);
    void HandleOnSubscriptionConfirmed(Text openId);
    void HandleOnUserDataAfterAuthorizationComplete();
    void HandleOnWeChatAppNotInstalled();
    void HandleOnAuthLoginRefused();
    void HandleOnShareSucceed(QZWeChatSDKShareType shareType);
    void HandleOnOpenAppFromWeChat();
    void HandleOnAllDataReceived();
    /// The first popup picture or user data of the run make the session active.
    void BeginSession();
    void HandleOnPopupImageLoaded(Text bytes);
    void HandleOnUserDataUpdated();
    void HandleOnApplicationPause();
    void HandleOnModuleScreenGranted(Text moduleKey);
    void HandleOnModuleScreenDenied(Text moduleKey);

    /// None until the module is initialised.
    std::unique_ptr<Parts> parts;
    bool isOnScreen = false;
    bool isWeChatSessionActive = false;
    /// A tap on the popup has asked the parents' gate, which has not answered yet.
    bool isWaitingForGate = false;
};

namespace QZWeChatAPIVersion {
inline constexpr char APIVersion[] = "1";
} // namespace QZWeChatAPIVersion
