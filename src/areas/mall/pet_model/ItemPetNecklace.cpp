/*
 * Shows the necklace picture that the index picks from the catalogue and fits the touch box to it.
 * Initialize and ApplySaveData both go through UpdateVisual, because loading can change the index.
 * UpdateVisual sizes the box as if off the neck, and OnAttachedToArea sizes it again for the area
 * that takes the necklace.
 */
#include "areas/mall/pet_model/ItemPetNecklace.h"

#include "areas/mall/pet_model/PetAccessoryAreas.h"
#include "areas/mall/pet_model/PetVisualManager.h"
#include "core/saving/records/ItemRecords.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float WidthShare = 1.1f;
constexpr float HeightShareOffNeck = 1.1f;
constexpr float HeightShareOnNeck = 0.5f;
constexpr float DropOnNeck = 0.25f;
/// Off the neck it is a thing for small hands, and no smaller than that.
constexpr float LeastTouchSize = 2;

} // namespace

void ItemPetNecklace::Describe(Type<ItemPetNecklace>& type) {
    type.Base<ItemDraggable>()
        .Required("necklaceSVG", &ItemPetNecklace::necklaceSVG)
        .Optional("necklaceType", &ItemPetNecklace::necklaceType)
        .Record("QZ.Oddmere.Core.PetNecklaceSaveData")
        .Saved("necklaceType", &ItemPetNecklace::necklaceType);
}

void ItemPetNecklace::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemPetNecklace::UpdateVisual() {
    const auto& pictures = PetVisualManager::Instance()->PetNecklaces();
    // An index outside the list, or an empty picture at it, leaves both the picture and the box as
    // they were.
    if (!HasIndex(pictures, necklaceType) || !pictures[size_t(necklaceType)]) return;
    necklaceSVG->SetPicture(pictures[size_t(necklaceType)]);
    UpdateCollider(false);
}

void ItemPetNecklace::UpdateCollider(bool onPetNeck) {
    const auto box = inputCollider.As<BoxCollider>();
    const Picture picture = necklaceSVG->GetPicture();
    if (IsWrapped() || !box || !picture) return;
    const Rect bounds = picture.Bounds();
    // A picture 4 wide and 2 high gives a box of 4.4 by 2.2 off the neck and 4.4 by 1 on it.
    Vec2 size{bounds.Width() * WidthShare, bounds.Height() * (onPetNeck ? HeightShareOnNeck : HeightShareOffNeck)};
    if (!onPetNeck) size = glm::max(size, Vec2(LeastTouchSize));
    // Half the height, centred a quarter of the height down, covers just the lower half of the
    // picture.
    const Vec2 middle = bounds.Center() - Vec2(0, onPetNeck ? bounds.Height() * DropOnNeck : 0);
    box->SetRect(Rect::Around(middle, size));
}

void ItemPetNecklace::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    UpdateCollider(area.Is<ActionAreaPetNecklace>());
}

void ItemPetNecklace::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
