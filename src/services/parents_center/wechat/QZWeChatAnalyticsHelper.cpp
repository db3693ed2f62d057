#include "services/parents_center/wechat/QZWeChatAnalyticsHelper.h"

#include "engine/base/Strings.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"

namespace QZWeChatAnalyticsHelper {

namespace {

constexpr auto Logger = QZWeChatLogger("QZWeChatAnalyticsHelper");

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Send(std::string_view eventName, const Parameters& parameters = {}, bool isAlsoForSensorsData = false) {
    // PENDING(QZAnalytics): Report(Flurry, or Flurry | SensorsData where isAlsoForSensorsData, eventName, parameters)
    static_cast<void>(isAlsoForSensorsData);
    std::vector<std::string> shown;
    for (const auto& [key, value] : parameters) shown.push_back(key + ": " + value);
    Logger.Info("Event {} {}", eventName, Join(shown, ", "));
}

} // namespace

using namespace QZWeChatAnalyticsEvents;

void SendPopupShownEvent() {
    Send(PopupShown, {}, true);
}

void SendPopupTapEvent() {
    Send(PopupTap, {}, true);
}

void SendPopupCancelEvent() {
    Send(PopupCancel, {}, true);
}

void SendParentsLockSuccessEvent() {
    Send(ParentsLockSuccess);
}

void SendUserFollowedEvent(int popupShownCount) {
    Send(UserFollowed, {{UserFollowedCountParameter, std::to_string(popupShownCount)}});
}

void SendActiveRewardTypesEvent(const std::optional<std::vector<std::string>>& rewardTypes) {
    Send(ActiveRewardTypes, {{ActiveRewardTypesParameter, rewardTypes ? Join(*rewardTypes, ", ") : ""}});
}

void SendUserAuthorizeSubscriptionEvent() {
    Send(UserAuthorizeSubscription);
}

void SendUserDenySubscriptionEvent() {
    Send(UserDenySubscription);
}

void SendUserUnFollowedEvent() {
    Send(UserUnFollowed);
}

} // namespace QZWeChatAnalyticsHelper
