/*
 * Finds a service address by region in the runtime data, which QZModulesDataServices fills, so the
 * same call can answer differently once the backend's data has arrived.
 */
#include "shell/framework/data/QZBaseUIS.h"

#include "common/helpers/QZLogger.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr std::string_view Tag = "QZBaseUIS";

std::string ReportNoRegion() {
    QZLogger::LogError(Tag, "No region data!! please check backend data.");
    return {};
}

} // namespace

std::string QZBaseUIS::GetRegionBasedUrl() {
    const QZBaseRegion region = QZBase::Instance()->RuntimeCoreData().gameInformationData.region;
    // value_or merges the two failures into one empty text; a caller that must tell them apart
    // needs GetForcedRegionUrl.
    return region == QZBaseRegion::Unknown ? ReportNoRegion() : GetForcedRegionUrl(region).value_or("");
}

std::optional<std::string> QZBaseUIS::GetForcedRegionUrl(QZBaseRegion region) {
    const auto& endpoints = QZBase::Instance()->RuntimeCoreData().gameInformationData.regionsEndpoints;
    if (endpoints.empty()) {
        QZLogger::LogError(Tag, "No regionsEndpoints data!! please check backend data.");
        return std::nullopt;
    }
    // The name must match exactly: China finds "China" but not "china". Of several entries for one
    // region the first wins.
    const auto found = std::ranges::find(endpoints, EnumName(region), &RegionData::region);
    return found == endpoints.end() ? "" : found->url;
}

std::string QZBaseUIS::GetUrlBasedOnAccountType() {
    return ReportNoRegion();
}
