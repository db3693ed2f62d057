#include "areas/holiday/sea/BeachSurfboard.h"

#include "areas/holiday/sea/BeachOnSeaItem.h"
#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"

void BeachSurfboard::Describe(Type<BeachSurfboard>& type) {
    type.Base<ItemDraggable>()
        .Optional("boardEffect", &BeachSurfboard::boardEffect)
        .Optional("boardSoundName", &BeachSurfboard::boardSoundName)
        .Optional("hasAnimal", &BeachSurfboard::hasAnimal);
}

void BeachSurfboard::Initialize() {
    ItemDraggable::Initialize();
    StopEffect();
}

void BeachSurfboard::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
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
    StopSound();
    if (sound) soundId = ItemSoundManager::Instance()->PlayCustomItemSound(sound.Name(), Self(), true);
}

void BeachSurfboard::StopSound() {
    if (soundId >= 0) ItemSoundManager::Instance()->StopCustomItemSound(soundId);
    soundId = -1;
}

void BeachSurfboard::TryToAttach(const AreaTypes&, std::optional<Vec2>, bool) {
    BeachFloating::StayWhereLetGo(this);
}

void BeachSurfboard::Reset() {
    ItemDraggable::Reset();
    BeachFloating::ResetSeats(this);
}

void BeachSurfboard::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    StopSound();
}
