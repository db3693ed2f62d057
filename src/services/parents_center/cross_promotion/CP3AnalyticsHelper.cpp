#include "services/parents_center/cross_promotion/CP3AnalyticsHelper.h"

#include "services/analytics/QZAnalytics.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr std::string_view IdfaPlaceholder = "&idfa=input_value";
constexpr std::string_view IdfaParameter = "&idfa=";

void Report(std::string_view eventName, const QZAnalyticsParameters& parameters = {}) {
    QZAnalytics::Report(AnalyticsService::StagioAnalytics, eventName, parameters);
}

QZAnalyticsParameters TapParameters(const std::string& bundleId, int indexOnPanel, const std::string& featureType) {
    return {{"GameID", bundleId}, {"TileID", std::to_string(indexOnPanel)}, {"FeaturedStatus", featureType}};
}

} // namespace

namespace CP3AnalyticsHelper {

void SendIconTappedEvent(const std::string& bundleId, int indexOnPanel, const std::string& featureType) {
    Report(EventTap, TapParameters(bundleId, indexOnPanel, featureType));
}

void SendIconTapSuccessEvent(const std::string& bundleId, int indexOnPanel, const std::string& featureType) {
    Report(EventTapSuccess, TapParameters(bundleId, indexOnPanel, featureType));
}

void SendIconsShownEvent(int numberOfIcons) {
    Report(EventShown, {{"NumberOfGames", std::to_string(numberOfIcons)}});
}

void SendOpenPanelEvent() {
    Report(EventOpenPanel);
}

std::string TryToAppendIDFA(std::string url) {
    if (url.size() < IdfaPlaceholder.size() ||
        !EqualsIgnoringCase(std::string_view(url).substr(url.size() - IdfaPlaceholder.size()), IdfaPlaceholder))
        return url;
    const DeviceInformationData& device = QZBase::Instance()->RuntimeCoreData().deviceInformationData;
    const std::string identifier = device.advertisingIdentifierEnabled ? device.advertisingIdentifier : "none";
    return ReplaceAll(std::move(url), IdfaPlaceholder, std::string(IdfaParameter) + identifier);
}

} // namespace CP3AnalyticsHelper
