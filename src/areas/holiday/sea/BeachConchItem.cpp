/*
 * Tints the water picture of a shell according to the area beneath it. The tint starts as
 * underWater and goes back to it when a drag starts. A delayed first check, the end of a drag and
 * a toggle all go through CheckHooverArea, which passes suitable areas to CheckWaterArea.
 */
#include "areas/holiday/sea/BeachConchItem.h"

#include "core/areas/ActionArea.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float FirstCheckSeconds = 0.2f;
constexpr float BelowShell = 0.1f;

} // namespace

void BeachConchItem::Describe(Type<BeachConchItem>& type) {
    type.Base<ItemDraggable>()
        .Required("seaSVG", &BeachConchItem::seaSVG)
        .Optional("underWater", &BeachConchItem::underWater)
        .Optional("outWater", &BeachConchItem::outWater);
}

void BeachConchItem::Initialize() {
    ItemDraggable::Initialize();
    seaSVG->SetTint(underWater);
    CallLater("CheckHooverArea", FirstCheckSeconds, {this, &BeachConchItem::CheckHooverArea});
}

void BeachConchItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    seaSVG->SetTint(underWater);
}

void BeachConchItem::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    CheckHooverArea();
}

void BeachConchItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    CheckHooverArea();
}

void BeachConchItem::CheckHooverArea() {
    if (seaSVG->Self()->IsActiveSelf()) return;
    // The ray starts slightly under the shell: at a height of 2 it is cast from 1.9.
    const Vec2 below = Vec2(RaycastTransform()->Position()) - Vec2(0, BelowShell);
    for (const auto& [area, hit] : SortedRaycaster::RaycastForwardUnsorted<ActionArea>(below, RaycastMask())) {
        // The ray can hit areas that belong to the shell itself, and these say nothing about where
        // it lies.
        if (IsOwnSlot(area) || area->GetInParents<BeachConchItem>() == this) continue;
        if (area->CanItemTriggerHooverArea(this)) CheckWaterArea(area);
    }
}

void BeachConchItem::CheckWaterArea(Ref<ActionArea> area) {
    if (IsWrapped()) return;
    // Water is known by the object's name alone, so renaming either object in the scene would stop
    // the tint from changing.
    const std::string& name = area->Self()->Name();
    if (name == "SeaWaterArea" || name == "OtherSeaWaterArea") seaSVG->SetTint(outWater);
}
