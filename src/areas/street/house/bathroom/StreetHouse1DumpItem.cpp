/*
 * Tips a model and plays its particles from the start of a drag to its end. The tilt in is a
 * tween, while the return is immediate, and Reset uses the same return. Only the model turns, not
 * the item itself. Toothpaste adds foam at mouths to this, and the watering can adds nothing but a
 * type of its own.
 */
#include "areas/street/house/bathroom/StreetHouse1DumpItem.h"

#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"

namespace {

constexpr float PouringDegrees = 45;

} // namespace

void StreetHouse1DumpItem::Describe(Type<StreetHouse1DumpItem>& type) {
    type.Base<ItemDraggable>()
        .Optional("particle", &StreetHouse1DumpItem::particle)
        .Required("model", &StreetHouse1DumpItem::model)
        .Optional("direction", &StreetHouse1DumpItem::direction)
        .Optional("roateTime", &StreetHouse1DumpItem::roateTime);
}

void StreetHouse1DumpItem::Reset() {
    ItemDraggable::Reset();
    RotateToDefault();
}

void StreetHouse1DumpItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    RotateToPouring();
}

void StreetHouse1DumpItem::HandleOnDragEndSpecificActions() {
    // Rights the model before the base class handles the drop, so that it is already upright by
    // then.
    RotateToDefault();
    ItemDraggable::HandleOnDragEndSpecificActions();
}

void StreetHouse1DumpItem::RotateToPouring() {
    // A wrapped item is carried without tipping. RotateToDefault has no such check, so it can
    // right the item in either state.
    if (IsWrapped()) return;
    tilt.Kill();
    // The direction gives only the sign: 1 turns the model to 45 degrees, -1 to -45.
    tilt = Tweens::Rotate(model, {0, 0, float(direction) * PouringDegrees}, roateTime, Turn::Shortest, Space::Local);
    if (particle) particle->Play();
}

void StreetHouse1DumpItem::RotateToDefault() {
    // A tilt still running would turn the model away again after it was set upright.
    tilt.Kill();
    model->SetLocalEuler(Vec3(0));
    if (particle) particle->Stop();
}

void StreetHouse1ToothPaste::Describe(Type<StreetHouse1ToothPaste>& type) {
    type.Base<StreetHouse1DumpItem>();
}

void StreetHouse1ToothPaste::OnHoveringOverArea(Ref<ActionArea> area) {
    StreetHouse1DumpItem::OnHoveringOverArea(area);
    if (const auto mouth = area.As<ActionAreaAnimalMouth>()) mouth->ToggleToothBrushEffect(true);
}

void WateringCan::Describe(Type<WateringCan>& type) {
    type.Base<StreetHouse1DumpItem>();
}
