/*
 * Gives four household items their effects: a phone, a robot, an alarm clock and an umbrella. They
 * share no state, and each hooks into the events of ItemDraggable, calling the base handler as
 * well. The phone switches on tap, the robot and alarm clock start when picked up, and the
 * umbrella opens in an animal's hand. Being wrapped keeps each of them from starting.
 */
#include "areas/street/house/gadgets/Gadgets.h"

#include "content/items/effects/EffectController.h"
#include "content/props/animation/SVGFrameAnimatorHelper.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemSoundManager.h"
#include "engine/animation/ClipPlayer.h"

namespace {

constexpr float AlarmDelaySeconds = 0.2f;

} // namespace

// The phone

void StreetHouse1Phone::Describe(Type<StreetHouse1Phone>& type) {
    type.Base<ItemDraggable>()
        .Required("particleEffect", &StreetHouse1Phone::particleEffect)
        .Required("onScreenEffect", &StreetHouse1Phone::onScreenEffect);
}

void StreetHouse1Phone::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Silences the phone but leaves isOn and the screen as they are, unlike SetOff.
    if (state != ObjectState::Active) StopRinging();
}

void StreetHouse1Phone::Reset() {
    ItemDraggable::Reset();
    SetOff();
}

void StreetHouse1Phone::OnItemTap() {
    if (!IsWrapped()) isOn ? SetOff() : SetOn();
    ItemDraggable::OnItemTap();
}

void StreetHouse1Phone::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // Wrapping switches the phone off; unwrapping doesn't switch it on again.
    if (wrapped) SetOff();
}

void StreetHouse1Phone::SetOn() {
    isOn = true;
    particleEffect->Play();
    onScreenEffect->SetActive(true);
    ring.PlayAsItem("Phone"_sound, Self());
}

void StreetHouse1Phone::SetOff() {
    isOn = false;
    particleEffect->Stop();
    onScreenEffect->SetActive(false);
    StopRinging();
}

void StreetHouse1Phone::StopRinging() {
    ring.StopAsItem();
}

// The robot

void StreetHouse1Robot::Describe(Type<StreetHouse1Robot>& type) {
    type.Base<ItemDraggable>()
        .Required("leftHand", &StreetHouse1Robot::leftHand)
        .Required("rightHand", &StreetHouse1Robot::rightHand)
        .Required("eyes", &StreetHouse1Robot::eyes);
}

void StreetHouse1Robot::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    leftHand->Play();
    rightHand->Play();
    // Eyes and hands start afresh on each pickup, along with the sound; the end of the drag stops
    // nothing here.
    eyes->PlayIndex(0);
    ItemSoundManager::Instance()->PlayCustomItemSound("Robot"_sound, Self(), false);
}

// The alarm clock

void StreetHouse1AlramClock::Describe(Type<StreetHouse1AlramClock>& type) {
    type.Base<ItemDraggable>()
        .Required("animation", &StreetHouse1AlramClock::animation)
        .Required("particle", &StreetHouse1AlramClock::particle);
}

void StreetHouse1AlramClock::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    // Picking the clock up again within the delay restarts the wait, so that two quick grabs don't
    // book two starts.
    CancelCalls("PlayAnimation");
    CallLater("PlayAnimation", AlarmDelaySeconds, {this, &StreetHouse1AlramClock::PlayAnimation});
}

void StreetHouse1AlramClock::PlayAnimation() {
    // A clock that is still ringing goes on undisturbed, and its stop stays booked for the end of
    // the first ring.
    if (animation->IsPlaying()) return;
    // The clock needs at least one custom sound with at least one clip, as both are read with
    // at().
    const SoundInfo& bell = customSounds.at(0);
    animation->Play();
    particle->Play();
    bellSound.Play(PropSound::ItemPlayer(), bell, Self());
    // The bell's length sets the length of the show: with a clip of 3 seconds, the shaking and
    // particles stop 3 seconds after they began.
    CallLater("StopAnimation", bell.AudioClips().at(0).Length(), {this, &StreetHouse1AlramClock::StopAnimation});
}

void StreetHouse1AlramClock::StopAnimation() {
    animation->Stop();
    particle->Stop();
    // The animation may stop in the middle of a shake, so the clock is set straight by hand.
    animation->Self()->SetLocalEuler(Vec3(0));
    bellSound = {};
}

void StreetHouse1AlramClock::OnDeactivated() {
    // Covers a clock that goes away during the delay, which would otherwise start to ring
    // afterwards.
    CancelCalls("PlayAnimation");
    bellSound.StopAsItem();
}

// The umbrella

void Umbrella::Describe(Type<Umbrella>& type) {
    type.Base<ItemDraggable>().Required("animation", &Umbrella::animation);
}

void Umbrella::Reset() {
    ItemDraggable::Reset();
    ShutAtOnce();
}

void Umbrella::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    Unfold(true);
}

void Umbrella::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    Unfold(false);
}

void Umbrella::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    // ShutAtOnce doesn't ask about wrapping, whereas Unfold would do nothing on a wrapped
    // umbrella.
    if (wrapped) ShutAtOnce();
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
}

void Umbrella::Unfold(bool opens) {
    if (IsWrapped()) return;
    // One animation serves both ways, forwards to open and backwards to shut.
    animation->SetDirection(opens);
    animation->Play();
    ItemSoundManager::Instance()->PlayCustomItemSound("Umbrella"_sound, Self());
}

void Umbrella::ShutAtOnce() {
    // Stops the playing first, so that it can't move on from the shut pose set below. No sound is
    // played, unlike in Unfold.
    animation->Pause();
    animation->SetProgress(0);
    animation->UpdateFrame(0);
}
