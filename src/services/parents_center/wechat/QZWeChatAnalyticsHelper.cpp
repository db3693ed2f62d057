/*
 * Turns each step of the follow and subscription flow into one analytics report: the functions at
 * the bottom choose an event name and its parameters, and the local Send chooses the services and
 * hands everything to QZAnalytics.
 */
#include "services/parents_center/wechat/QZWeChatAnalyticsHelper.h"

#include "services/analytics/QZAnalytics.h"

namespace QZWeChatAnalyticsHelper {

namespace {

void Send(std::string_view eventName, const QZAnalyticsParameters& parameters = {}, bool isAlsoForSensorsData = false) {
    // The services are combined as flags, so a single Report call covers both.
    const AnalyticsService services =
        isAlsoForSensorsData ? AnalyticsService::Flurry | AnalyticsService::SensorsData : AnalyticsService::Flurry;
    QZAnalytics::Report(services, eventName, parameters);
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
    // A missing list is still reported, with an empty parameter; a list of "a" and "b" is sent as
    // the one text "a, b".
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
