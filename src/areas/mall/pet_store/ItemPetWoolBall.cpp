/*
 * Lets a pet ride on a ball of wool that rolls to and fro. Once the area that took the ball
 * reports it in position, petHolder opens if the ball is unwrapped and on a floor. An item
 * attached to petHolder starts the rolling, which repeats with new random distances until the item
 * leaves; then the ball goes back to its middle and becomes active again. Taking the ball away
 * closes the holder.
 */
#include "areas/mall/pet_store/ItemPetWoolBall.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/tweens/Tweens.h"

void ItemPetWoolBall::Describe(Type<ItemPetWoolBall>& type) {
    type.Base<ItemDraggable>()
        .Required("horizontalContainer", &ItemPetWoolBall::horizontalContainer)
        .Required("ballSVG", &ItemPetWoolBall::ballSVG)
        .Required("petHolder", &ItemPetWoolBall::petHolder)
        .Optional("enablePetHolder", &ItemPetWoolBall::enablePetHolder);
}

void ItemPetWoolBall::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    const auto attach = area.As<ActionAreaAttach>();
    if (!attach) return;
    // Drops an earlier area first, so that the ball listens to one place at most.
    StopListening();
    place = attach;
    place->OnItemInPosition.Bind(this, &ItemPetWoolBall::OnPlaceReportsItem);
}

void ItemPetWoolBall::OnPlaceReportsItem(Ref<ActionAreaAttach> area, [[maybe_unused]] Ref<ItemDraggable> item) {
    // One report is enough for each placing; later ones from the same area would concern other
    // items.
    StopListening();
    TogglePetHolder(!IsWrapped() && area->IsFloorArea());
}

void ItemPetWoolBall::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    StopListening();
    TogglePetHolder(false);
}

void ItemPetWoolBall::StopListening() {
    // Empties place before unbinding, so a repeated call finds nothing to do.
    if (const Ref<ActionAreaAttach> was = std::exchange(place, nullptr))
        was->OnItemInPosition.Remove(this, &ItemPetWoolBall::OnPlaceReportsItem);
}

void ItemPetWoolBall::TogglePetHolder(bool enable) {
    // Remembered so that ToggleObject and TogglePlaying can set the holder again after a change to
    // the whole ball.
    enablePetHolder = enable;
    petHolder->ToggleArea(enable ? ObjectState::Active : ObjectState::InActive, true);
}

void ItemPetWoolBall::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // The base call may have switched the holder along with the other children, so its wanted
    // state is put back.
    TogglePetHolder(enablePetHolder);
}

void ItemPetWoolBall::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (area != petHolder) return;
    // What rides on the ball cannot be wrapped until it leaves, when the detach handler allows it
    // again.
    item->EffectManager()->SetCanWrap(false);
    TogglePlaying(true);
}

void ItemPetWoolBall::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (area != petHolder) return;
    item->EffectManager()->SetCanWrap(true);
    TogglePlaying(false);
}

void ItemPetWoolBall::TogglePlaying(bool isPlaying) {
    isPetAttached = isPlaying;
    if (isPlaying) {
        // The ball alone goes still: the pet on it stays to be taken.
        ItemDraggable::ToggleObject(ObjectState::InActive, false);
        return StartPlayingTween();
    }
    ResetBall();
    // Called on the base class, past this class's own ToggleObject, so the holder is set
    // separately on the next line.
    ItemDraggable::ToggleObject(ObjectState::Active, true);
    TogglePetHolder(enablePetHolder);
}

void ItemPetWoolBall::StartPlayingTween() {
    ballRotationSequence.Kill();
    // The distance also gives the time, so the speed is the same for each roll: -0.5 moves half a
    // unit to the negative side in 0.5 seconds and takes another 0.5 to return. The sign turns the
    // ball and the holder the matching way.
    const float roll = Random::Range(-MaxRoll, MaxRoll);
    const float seconds = std::abs(roll);
    ballRotationSequence =
        Tweens::Sequence(this)
            .Append(Tweens::Move(horizontalContainer, Axis::X, roll, seconds, Space::Local))
            .Join(Tweens::Rotate(petHolder->Self(), {0, 0, HolderDegreesPerRoll * roll}, seconds, Turn::Shortest,
                                 Space::Local))
            .Join(Tweens::Rotate(ballSVG, {0, 0, BallDegreesPerRoll * roll}, seconds, Turn::Shortest, Space::Local))
            .Append(Tweens::Move(horizontalContainer, Axis::X, 0, seconds, Space::Local))
            .Join(Tweens::Rotate(petHolder->Self(), Vec3(0), seconds, Turn::Shortest, Space::Local))
            .Join(Tweens::Rotate(ballSVG, Vec3(0), seconds, Turn::Shortest, Space::Local))
            .OnComplete({this, [this] {
                             // Starting anew instead of looping picks a fresh distance each time,
                             // and the flag ends the chain once the pet is gone.
                             if (isPetAttached) StartPlayingTween();
                         }});
}

void ItemPetWoolBall::ResetBall() {
    // Stopped first, or the running sequence would move the parts again after they are set back.
    ballRotationSequence.Kill();
    Vec3 position = horizontalContainer->LocalPosition();
    // Rolling changes only x, so y and z keep their values.
    position.x = 0;
    horizontalContainer->SetLocalPosition(position);
    petHolder->Self()->SetLocalEuler(Vec3(0));
    ballSVG->SetLocalEuler(Vec3(0));
}
