/*
 * Runs the board's effects and sound from the start of a drag to its end, and leaves the resting
 * place to the functions shared with floats. The ripple and the effects take turns: a drag hides
 * the ripple and starts the effects, and letting go stops them and lets StayWhereLetGo decide on
 * the ripple.
 */
#include "areas/holiday/sea/BeachSurfboard.h"

#include "areas/holiday/sea/BeachOnSeaItem.h"
#include "content/items/effects/EffectController.h"

void BeachSurfboard::Describe(Type<BeachSurfboard>& type) {
    type.Base<ItemDraggable>()
        .Optional("boardEffect", &BeachSurfboard::boardEffect)
        .Optional("boardSoundName", &BeachSurfboard::boardSoundName)
        .Optional("hasAnimal", &BeachSurfboard::hasAnimal);
}

void BeachSurfboard::Initialize() {
    ItemDraggable::Initialize();
    BeachFloating::RippleOnceBuilt(this);
    // The effects are off until the first drag.
    StopEffect();
}

void BeachSurfboard::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    BeachFloating::ShowRipple(this, false);
    PlayEffect();
    PlaySound(boardSoundName);
}

void BeachSurfboard::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    StopEffect();
    StopSound();
}

void BeachSurfboard::PlayEffect() {
    for (const Ref<EffectController>& effect : boardEffect) effect->Play();
}

void BeachSurfboard::StopEffect() {
    for (const Ref<EffectController>& effect : boardEffect) effect->Stop();
}

void BeachSurfboard::PlaySound(const SoundInfo& sound) {
    // One board plays one sound at a time, so the last is stopped first.
    StopSound();
    playing.PlayAsItem(sound, Self());
}

void BeachSurfboard::StopSound() {
    playing.StopAsItem();
}

// Skips the base on purpose of the shared rule: no area is joined, and useTween tells a fresh
// release from being put back.
void BeachSurfboard::TryToAttach(const AreaTypes&, std::optional<Vec2>, bool useTween) {
    BeachFloating::StayWhereLetGo(this, useTween);
}

void BeachSurfboard::Reset() {
    ItemDraggable::Reset();
    BeachFloating::ResetSeats(this);
}

void BeachSurfboard::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    // A board destroyed in mid-drag would otherwise leave its sound running.
    StopSound();
}
