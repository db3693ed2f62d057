/*
 * Turns being held by a character into music. Attaching to a hand binds the character's dock and
 * sleep events to starting and stopping, and LeaveAnimal undoes both the playing and the bindings.
 * The flag isPlaying makes starts and stops alternate, so that this instrument is counted once at
 * most in InstrumentMusicPlayer, however many events arrive.
 */
#include "content/items/instruments/ItemInstrument.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/instruments/InstrumentMusicPlayer.h"

namespace {

constexpr float SmileSecondsAfterPlaying = 0.5f;

} // namespace

void ItemInstrument::Describe(Type<ItemInstrument>& type) {
    type.Base<ItemDraggable>()
        .Optional("instrumentType", &ItemInstrument::instrumentType)
        .Raises("OnPlayingStarted", &ItemInstrument::OnPlayingStarted)
        .Raises("OnPlayingStopped", &ItemInstrument::OnPlayingStopped);
}

void ItemInstrument::Reset() {
    ItemDraggable::Reset();
    LeaveAnimal();
}

void ItemInstrument::OnObjectDestroyed() {
    if (!Engine::IsQuitting()) LeaveAnimal();
}

void ItemInstrument::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // Must come before parentAnimal changes, since LeaveAnimal unbinds from the character stored
    // there. Being attached again to the same character does not interrupt the music.
    if (animal != parentAnimal) LeaveAnimal();
    parentAnimal = animal;
    if (!animal) return;
    animal->OnAttachToDock.Bind(this, &ItemInstrument::StopPlaying);
    animal->OnAnimalSleep.Bind(this, &ItemInstrument::StopPlaying);
    animal->OnDettachFromDock.Bind(this, &ItemInstrument::TryStartPlaying);
    animal->OnAnimalWeekUp.Bind(this, &ItemInstrument::TryStartPlaying);
    // In the dock or asleep, the instrument stays silent here and waits for one of the two events
    // bound above to start it.
    if (!animal->Parent().Is<AnimalDock>() && IsAnimalAwake()) TryStartPlaying();
}

void ItemInstrument::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    LeaveAnimal();
}

void ItemInstrument::OnWrapEffectToggled(bool wrapped, bool fromSaveData) {
    // First, since the hand that holds it decides anew about an item whose wrapping changes.
    LeaveAnimal();
    ItemDraggable::OnWrapEffectToggled(wrapped, fromSaveData);
}

void ItemInstrument::LeaveAnimal() {
    // Stops first, while parentAnimal is still set, because StopPlaying needs it to change the
    // face. A second call finds nothing playing and no character, and does nothing.
    StopPlaying();
    const Ref<Animal> animal = std::exchange(parentAnimal, nullptr);
    if (!animal) return;
    for (Event<>* event :
         {&animal->OnAttachToDock, &animal->OnAnimalSleep, &animal->OnDettachFromDock, &animal->OnAnimalWeekUp})
        event->RemoveAll(this);
}

bool ItemInstrument::IsAnimalAwake() const {
    // Without a character, or without its limp manager, the answer is false, so callers may use
    // parentAnimal freely once this is true.
    const auto limbs = parentAnimal ? parentAnimal->GetAnimalLimpManager() : nullptr;
    return limbs && limbs->CurrentPose() != AnimalPose::Sleep;
}

void ItemInstrument::TryStartPlaying() {
    // The exchange stands last so that isPlaying is set only when there is a holder and no
    // wrapping; a repeated start sees true and returns.
    if (!parentAnimal || IsWrapped() || std::exchange(isPlaying, true)) return;
    DoStartPlayingAction();
    if (IsAnimalAwake()) parentAnimal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy);
    InstrumentMusicPlayer::Instance()->AddInstrument(*this);
    OnPlayingStarted.Raise();
}

void ItemInstrument::StopPlaying() {
    // The flag is cleared even while quitting, but then nothing else is touched, as Instance could
    // otherwise create a new player during shutdown.
    if (!std::exchange(isPlaying, false) || Engine::IsQuitting()) return;
    DoStopPlayingAction();
    if (IsAnimalAwake()) parentAnimal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy, SmileSecondsAfterPlaying);
    InstrumentMusicPlayer::Instance()->RemoveInstrument(*this);
    OnPlayingStopped.Raise();
}
