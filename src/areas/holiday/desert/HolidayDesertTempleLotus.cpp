/*
 * Shows one picture out of a list and fits the colliders to it. Both Initialize and ApplySaveData
 * end in the virtual UpdateVisual, so a derived class that overrides it is brought up to date on
 * either path.
 */
#include "areas/holiday/desert/HolidayDesertTempleLotus.h"

#include "engine/drawing/VectorSprite.h"

void HolidayDesertTempleLotus::Describe(Type<HolidayDesertTempleLotus>& type) {
    using Lotus = HolidayDesertTempleLotus;
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Holiday.HolidayDesertTempleLotusSaveData")
        .Saved("index", &Lotus::index)
        .Optional("index", &Lotus::index)
        .Required("svgRender", &Lotus::svgRender)
        .Required("svgList", &Lotus::svgList);
}

void HolidayDesertTempleLotus::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void HolidayDesertTempleLotus::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Loading may have changed the index after Initialize drew the scene's one.
    UpdateVisual();
}

std::optional<Vec2> HolidayDesertTempleLotus::ShownSize() const {
    // This one range check also guards the indexing in UpdateVisual.
    if (index < 0 || index >= int(svgList.size())) return {};
    return svgList[index].Size();
}

void HolidayDesertTempleLotus::UpdateVisual() {
    const auto size = ShownSize();
    if (!size) return;
    svgRender->SetPicture(svgList[index]);
    FitColliders(StandingBox(*size));
}
