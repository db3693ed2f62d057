/*
 * Tilts a model while its item is dragged and turns it back afterwards. The start of a drag tilts,
 * raises OnPouringStarted and plays the sound; the end undoes the three in the same order. A
 * wrapped item skips them at the start, while the end runs them regardless.
 */
#include "content/items/ItemRotateWhenDrag.h"

void ItemRotateWhenDrag::Describe(Type<ItemRotateWhenDrag>& type) {
    type.Base<ItemDraggable>()
        .Required("model", &ItemRotateWhenDrag::model)
        .Optional("rotateAngle", &ItemRotateWhenDrag::rotateAngle)
        .Optional("rotateToPouringTime", &ItemRotateWhenDrag::rotateToPouringTime)
        .Optional("rotateToDefaultTime", &ItemRotateWhenDrag::rotateToDefaultTime)
        .Optional("soundName", &ItemRotateWhenDrag::soundName)
        .Raises("OnPouringStarted", &ItemRotateWhenDrag::OnPouringStarted)
        .Raises("OnPouringStopped", &ItemRotateWhenDrag::OnPouringStopped);
}

void ItemRotateWhenDrag::Reset() {
    ItemDraggable::Reset();
    tilt.Complete();
}

void ItemRotateWhenDrag::OnAttachedToArea(Ref<ActionArea> area) {
    // Finishes the turn before the base handles the attachment, so the model is not still turning
    // as it is put down.
    tilt.Complete();
    ItemDraggable::OnAttachedToArea(area);
}

void ItemRotateWhenDrag::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    TiltTo(rotateAngle, rotateToPouringTime);
    PlayParticle();
    PlaySound(soundName);
}

void ItemRotateWhenDrag::HandleOnDragEndSpecificActions() {
    TiltTo(0, rotateToDefaultTime);
    StopParticel();
    sound.StopAsItem();
    ItemDraggable::HandleOnDragEndSpecificActions();
}

void ItemRotateWhenDrag::TiltTo(float degrees, float seconds) {
    // Ends the former turn first, so that two tweens do not pull the model towards different
    // angles.
    tilt.Kill();
    tilt = Tweens::Rotate(model, {0, 0, degrees}, seconds, Turn::Shortest, Space::Local);
}

void ItemRotateWhenDrag::PlaySound(const std::string& name) {
    // A sound still tracked runs on and is not started over.
    if (!sound.IsTracked()) sound.PlayAsItem(std::string_view(name), Self());
}
