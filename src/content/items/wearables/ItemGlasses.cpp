/*
 * Shows the catalogue's glasses for a number and fits the touch box to them. The number can come
 * from data, a save record or SetGlassType, and the picture follows only when UpdateVisual runs,
 * which is why it is called after initializing and after applying a save.
 */
#include "content/items/wearables/ItemGlasses.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "engine/drawing/VectorSprite.h"

namespace {

/// Glasses are thin, so their touch box is larger than their picture.
constexpr Vec2 TouchBoxScale{1.1f, 1.3f};

} // namespace

void ItemGlasses::Describe(Type<ItemGlasses>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.AnimalGlassesSaveData")
        .Saved("glassType", &ItemGlasses::glassType)
        .Required("glassSVG", &ItemGlasses::glassSVG)
        .Optional("glassType", &ItemGlasses::glassType);
}

void ItemGlasses::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemGlasses::UpdateVisual() {
    const auto glasses = AnimalPartsManager::GetGlasses(glassType);
    // An unknown number leaves the picture and touch box as they were; MissingLook puts it into
    // words.
    if (!glasses) return;
    glassSVG->SetPicture(glasses->svg);
    const Vec2 picture = glasses->svg.Size();
    // The catalogue's own box wins. Otherwise a picture of 2 by 1 gets a box of 2.2 by 1.3 centred
    // at (0, 0.5).
    const auto& box = glasses->overrideCollider;
    FitInputCollider(box ? Rect::Around(box->Offset, box->Size)
                         : Rect::Around({0, picture.y / 2}, picture * TouchBoxScale));
}

std::string ItemGlasses::MissingLook() const {
    if (AnimalPartsManager::GetGlasses(glassType)) return {};
    return fmt::format("there are no glasses {}; the glasses are numbered from 0 to {}", glassType,
                       AnimalPartsManager::GetAllGlasses().size() - 1);
}

float ItemGlasses::GetGlassCenterPoint() const {
    const Ref<Object> above = Self()->Parent();
    // Half the picture's height, scaled by the parent: a height of 1 under a parent scaled to 2
    // gives 1. Without a parent the scale is 1.
    return glassSVG->GetPicture().Size().y / 2 * (above ? above->WorldScale().y : 1);
}

void ItemGlasses::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
