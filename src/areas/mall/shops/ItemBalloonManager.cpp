/*
 * Builds a table of balloon pictures by colour and level on first use and answers lookups from it.
 * Loading tries every pair of the two enums and keeps those for which a picture is found; both
 * lookups search the lists in order.
 */
#include "areas/mall/shops/ItemBalloonManager.h"

#include "engine/base/PerRun.h"

namespace {

constexpr std::string_view Sheet = "mall-balloons#Balloon-";

ItemBalloonManager Load() {
    ItemBalloonManager manager;
    for (const BalloonTypeEnum type : EnumValues<BalloonTypeEnum>()) {
        BalloonItemData colour{type, {}};
        // Red and Big give "mall-balloons#Balloon-Red-Big". A level without a picture gets no
        // entry, but its colour is listed all the same, even with no levels.
        for (const BalloonLevelEnum level : EnumValues<BalloonLevelEnum>())
            if (const Picture picture = Picture::Find(fmt::format("{}{}-{}", Sheet, EnumName(type), EnumName(level))))
                colour.balloonLevelData.push_back({level, picture});
        manager.listBalloonItemData.push_back(std::move(colour));
    }
    return manager;
}

PerRun<std::optional<ItemBalloonManager>> instance;

} // namespace

const ItemBalloonManager& ItemBalloonManager::Instance() {
    if (!*instance) *instance = Load();
    return **instance;
}

const BalloonItemData* ItemBalloonManager::GetBalloonItemData(BalloonTypeEnum type) const {
    const auto found = std::ranges::find(listBalloonItemData, type, &BalloonItemData::balloonType);
    // Points into the list itself, so it holds only as long as the list is unchanged.
    return found == listBalloonItemData.end() ? nullptr : &*found;
}

Picture ItemBalloonManager::GetBalloonItemSVGAsset(BalloonTypeEnum type, BalloonLevelEnum level) const {
    const BalloonItemData* colour = GetBalloonItemData(type);
    // An unknown colour ends like a missing level, with an empty picture, so callers have one case
    // to test.
    if (!colour) return {};
    const auto found = std::ranges::find(colour->balloonLevelData, level, &BalloonLevel::balloonLevel);
    return found == colour->balloonLevelData.end() ? Picture() : found->svgNormal;
}
