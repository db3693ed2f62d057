/*
 * Lets a ski with a seat follow what happens to it through attachment callbacks. The seat's
 * callbacks set isAnimalInside, the size and whether the ski may be wrapped. The hand's callbacks
 * set isTakenByAnimal and switch the ski's own areas off and on. The callbacks of the area it lies
 * in set parentArea and decide whether the seat accepts an animal. Once a rider is in position,
 * parentArea is asked whether the run can start.
 */
#include "areas/holiday/mountain/ItemHolidayMountainRectangleSki.h"

#include "areas/holiday/mountain/HolidayMountainSkiReadyArea.h"
#include "areas/holiday/mountain/HolidayMountainSkiingSlot.h"
#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "engine/drawing/VectorSprite.h"

void ItemHolidayMountainRectangleSki::Describe(Type<ItemHolidayMountainRectangleSki>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Holiday.SkiSaveData")
        .Saved("SVGIndex", &ItemHolidayMountainRectangleSki::svgIndex)
        .Optional("svgIndex", &ItemHolidayMountainRectangleSki::svgIndex)
        .Optional("svgRender", &ItemHolidayMountainRectangleSki::svgRender)
        .Optional("svgList", &ItemHolidayMountainRectangleSki::svgList)
        .Required("slot", &ItemHolidayMountainRectangleSki::slot)
        .Optional("originalSize", &ItemHolidayMountainRectangleSki::originalSize);
}

void ItemHolidayMountainRectangleSki::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void ItemHolidayMountainRectangleSki::Initialize() {
    ItemDraggable::Initialize();
    // These three are not described for saving or loading, so they start blank here and the
    // attachment callbacks fill them in.
    isAnimalInside = false;
    isTakenByAnimal = false;
    parentArea = {};
    size = originalSize;
}

void ItemHolidayMountainRectangleSki::UpdateVisual() {
    // With three pictures the valid indexes are 0 to 2; an index of 3 is logged and the picture
    // stays as it was.
    if (svgIndex < 0 || svgIndex >= Count(svgList)) {
        Log::Error("Can not find SVGAsset at {}", svgIndex);
        return;
    }
    svgRender->SetPicture(svgList[svgIndex]);
}

void ItemHolidayMountainRectangleSki::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The base call may have changed svgIndex from the record, so the picture is chosen again
    // after it.
    UpdateVisual();
}

void ItemHolidayMountainRectangleSki::ToggleObject(ObjectState state, bool) {
    // Its seat stays off while a character carries the ski, whatever the caller asks.
    ItemDraggable::ToggleObject(state, !isTakenByAnimal);
}

void ItemHolidayMountainRectangleSki::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (!item.Is<Animal>()) return;
    isAnimalInside = true;
    EffectManager()->SetCanWrap(false);
    // The size stays huge until the seat's item is detached, when originalSize returns.
    size = ItemDraggableSize::ItemHuge;
}

void ItemHolidayMountainRectangleSki::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    EffectManager()->SetCanWrap(true);
    isAnimalInside = false;
    size = originalSize;
}

void ItemHolidayMountainRectangleSki::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    if (!item.Is<Animal>()) return;
    // A rider who sits down on the start sets off, if the start would send this ski.
    if (const auto start = parentArea.As<HolidayMountainSkiReadyArea>(); start && start->CanPlayAnimation(this))
        start->PlayAnimation(this);
}

void ItemHolidayMountainRectangleSki::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    if (IsWrapped()) return;
    // The flag has to be set before the areas are toggled, because ToggleObject reads it. A
    // wrapped ski leaves above with its areas untouched.
    isTakenByAnimal = true;
    ToggleOwnAreas(ObjectState::InActive);
}

void ItemHolidayMountainRectangleSki::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    if (IsWrapped()) return;
    isTakenByAnimal = false;
    ToggleOwnAreas(ObjectState::Active);
}

void ItemHolidayMountainRectangleSki::ToggleOwnAreas(ObjectState state) {
    for (const Ref<ActionArea>& area : OwnedAreas()) area->ToggleArea(state, true);
}

void ItemHolidayMountainRectangleSki::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // Two kinds of area close the seat to animals: a skiing slot, and an area that filters by size
    // and refuses the Animal size. An area without a size filter leaves acceptAnimal as it is.
    if (area.Is<HolidayMountainSkiingSlot>() ||
        (area->IsFilteredBySize() && !area->IsItemSizeAccepted(ItemDraggableSize::Animal)))
        slot->acceptAnimal = false;
    parentArea = area;
}

void ItemHolidayMountainRectangleSki::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    // The seat opens again whichever area the ski leaves, so the reason it was closed need not be
    // remembered.
    slot->acceptAnimal = true;
    parentArea = {};
}
