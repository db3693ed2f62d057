#include "services/parents_center/cross_promotion/CP3Data.h"

#include "engine/data/Json.h"
#include "services/parents_center/cross_promotion/CP3PlatformHelperManager.h"

namespace {

/// A null member or entry is read as one that is left out.
Data WithoutNulls(const Data& data) {
    if (!data.IsMap() && !data.IsList()) return data;
    Data copy = data.IsMap() ? Data::Map() : Data::List();
    for (const Data& member : data) {
        if (member.IsNull()) continue;
        if (data.IsMap())
            copy.Append(member.Key(), WithoutNulls(member));
        else
            copy.Add(WithoutNulls(member));
    }
    return copy;
}

bool IsFeatured(const CP3IconData& iconData) {
    return !iconData.featureType.empty() && iconData.featureType != CP3IconFeatureType::None;
}

bool IsShownWhenInstalled(const CP3IconData& iconData) {
    using namespace CP3IconFeatureType;
    return iconData.featureType == AlwaysShow || iconData.featureType == Update ||
           (iconData.featureType == Sale && !iconData.isPremiumApp);
}

} // namespace

void CP3IconData::Describe(Type<CP3IconData>& type) {
    type.Optional("appBundleId", &CP3IconData::appBundleId)
        .Optional("featureType", &CP3IconData::featureType)
        .Optional("featureLabelText", &CP3IconData::featureLabelText)
        .Optional("isPremiumApp", &CP3IconData::isPremiumApp)
        .Optional("iconDownloadUrl", &CP3IconData::iconDownloadUrl)
        .Optional("appStoreUrl", &CP3IconData::appStoreUrl);
}

void CP3PanelConfigData::Describe(Type<CP3PanelConfigData>& type) {
    type.Optional("numberOfIconsToShow", &CP3PanelConfigData::numberOfIconsToShow)
        .Optional("randomizeIcons", &CP3PanelConfigData::randomizeIcons);
}

void CP3Data::Describe(Type<CP3Data>& type) {
    type.Optional("panelConfigData", &CP3Data::panelConfigData).Optional("iconDatas", &CP3Data::iconDatas);
}

CP3Data CP3Data::Read(std::string_view json) {
    const Data section = Json::Parse(json);
    if (!section.IsMap()) section.Reject("the section is no object");
    return Decode<CP3Data>(WithoutNulls(section));
}

namespace CP3DataUtils {

std::vector<CP3IconData> GetIconDatasToProcess(const std::vector<CP3IconData>& iconDatas, int maxIcons,
                                               bool randomize) {
    std::vector<std::string> ids;
    for (const CP3IconData& iconData : iconDatas) ids.push_back(iconData.appBundleId);
    const std::vector<std::string> notInstalled = CP3PlatformHelperManager::Instance().QueryBundleIDsNotOnDevice(ids);

    std::vector<CP3IconData> chosen;
    std::set<std::string> seen;
    for (const CP3IconData& iconData : iconDatas) {
        if (!randomize && Count(chosen) >= maxIcons) break;
        // An app is requested, counted and shown once, however often the list names it.
        if (!seen.insert(iconData.appBundleId).second) continue;
        if (IsShownWhenInstalled(iconData) || Contains(notInstalled, iconData.appBundleId)) chosen.push_back(iconData);
    }
    if (randomize) RandomizeIconDataList(chosen, maxIcons);
    return chosen;
}

void RandomizeIconDataList(std::vector<CP3IconData>& iconDatas, int maxIcons) {
    std::vector<CP3IconData> featured, plain;
    for (const CP3IconData& iconData : iconDatas) (IsFeatured(iconData) ? featured : plain).push_back(iconData);
    const int room = maxIcons - Count(featured);
    if (room < 0) {
        iconDatas = GetRandomElements(std::move(featured), maxIcons);
        return;
    }
    iconDatas = std::move(featured);
    for (CP3IconData& iconData : GetRandomElements(std::move(plain), room)) iconDatas.push_back(std::move(iconData));
}

std::vector<CP3IconData> GetRandomElements(std::vector<CP3IconData> iconDatas, int count) {
    Random::Shuffle(iconDatas);
    iconDatas.resize(std::clamp(count, 0, Count(iconDatas)));
    return iconDatas;
}

} // namespace CP3DataUtils
