#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QZWeChatAnalyticsEvents {
inline constexpr char PopupShown[] = "WX_PopupShown";
inline constexpr char PopupTap[] = "WX_PopupTap";
inline constexpr char PopupCancel[] = "WX_PopupCancel";
inline constexpr char ParentsLockSuccess[] = "WX_ParentsLockSuccess";
inline constexpr char UserFollowed[] = "WX_UserFollowed";
inline constexpr char UserFollowedCountParameter[] = "PopupShownCount";
inline constexpr char ActiveRewardTypes[] = "WX_ActiveRewardTypes";
inline constexpr char ActiveRewardTypesParameter[] = "ActiveRewardTypes";
inline constexpr char UserAuthorizeSubscription[] = "WX_UserAuthorizeSubscription";
inline constexpr char UserDenySubscription[] = "WX_UserDenySubscription";
inline constexpr char UserUnFollowed[] = "WX_UserUnFollowed";
} // namespace QZWeChatAnalyticsEvents

/// What the WeChat module reports. Every event goes to Flurry, and those of the follow popup to SensorsData too.
namespace QZWeChatAnalyticsHelper {

void SendPopupShownEvent();
void SendPopupTapEvent();
void SendPopupCancelEvent();
void SendParentsLockSuccessEvent();
/// With how often the follow popup had shown when the user's data first came.
void SendUserFollowedEvent(int popupShownCount);
void SendActiveRewardTypesEvent(const std::optional<std::vector<std::string>>& rewardTypes);
void SendUserAuthorizeSubscriptionEvent();
void SendUserDenySubscriptionEvent();
void SendUserUnFollowedEvent();

} // namespace QZWeChatAnalyticsHelper
