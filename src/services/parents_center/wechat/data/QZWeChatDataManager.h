#pragma once

#include "engine/Prelude.h"
#include "services/parents_center/wechat/data/QZWeChatData.h"

class QZWeChatDataRequestProcessor;

/// What the WeChat module knows: its section of the backend data and the user's data from the WeChat user back-end,
/// both kept from the last run, and how often the follow popup has shown.
class QZWeChatDataManager : public Tracked {
public:
    using Text = const std::string&;

    static constexpr std::string_view ClassName = "QZWeChatDataManager";

    QZWeChatDataManager();
    ~QZWeChatDataManager() override;

    /// Starts from what the last run stored, and may send requests at once.
    void Initialize();
    void OnBackendDataReceived(Text json);
    void HandleOnAllDataReceived();
    void RequestPopupImage();
    void RequestUpdatedWeChatUserData(Text openID);
    void RequestUserDataAfterAuthorization(Text openID);
    void IncrementCurrentPopupShownCount();

    bool HasCMSData() const { return weChatCMSData.has_value(); }
    /// There is a popup to show, it has shown less often than allowed, and the user is not known to follow.
    bool HasRequirementsForPopup() const;
    bool IsUserFollowing() const;
    std::string UserInitialFollowDate_UTC() const;
    /// Of the user whose data came last; empty without.
    std::string OpenID() const;
    std::string GameParameters() const;
    bool HasGameParameters() const { return !GameParameters().empty(); }
    bool IsGameReward() const;
    std::optional<QZWeChatCustomPopupData> GetCustomPopupData() const;
    std::optional<QZWeChatCustomPopupData> GetGameRewardPopupData() const;
    int GetBoundCheckTimes() const;
    int GetBoundCheckInterval() const;
    bool GetCrmEnabledStatus() const;
    std::optional<std::vector<QZWeChatMiniProgramConfigData>> GetMiniProgramConfigs() const;
    bool IsWeChatPopupInteractionTurnedOff() const;
    int CurrentPopupShownCount() const { return currentPopupShownCount; }

    /// With the picture's bytes.
    Event<Text> OnPopupImageLoaded;
    /// Also when the back-end did not answer, with the data as it was.
    Event<> OnWeChatUserDataUpdated;
    Event<> OnUserDataAfterAuthorizationRequestComplete;
    Event<> OnUserDataAfterAuthorizationRequestFailed;
    /// Only when there is a section.
    Event<> OnAllDataReceived;

private:
    void HandleOnPopupImageLoaded(Text bytes);
    void HandleOnUserFollowingData(Text json);
    void HandleOnUserDataAfterAuthorization(Text json);
    void UpdateWeChatUserDataFromBackendJSON(Text json);
    void CopyCMSDataVersion() const;

    std::unique_ptr<QZWeChatDataRequestProcessor> dataRequestProcessor;
    std::optional<QZWeChatCMSData> weChatCMSData;
    std::optional<QZWeChatUserData> weChatUserData;
    int currentPopupShownCount = 0;
    std::string cachedWeChatData;
    bool weChatUserDataVerifiedWithServer = false;
    std::string cachedConfigTimestamp;
};
