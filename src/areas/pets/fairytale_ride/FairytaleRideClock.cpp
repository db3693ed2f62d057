/*
 * Polls the clock's hands and sends the bird out when a new full hour is reached; a tap does the
 * same. Each showing plays the opening animation with a cuckoo at its start and another at a set
 * frame, then a delayed call swaps to the closing animation. The isPlaying flag keeps taps and
 * hours from starting a second showing on top of the first.
 */
#include "areas/pets/fairytale_ride/FairytaleRideClock.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr std::string_view CheckCall = "CheckTime";
constexpr std::string_view BackCall = "PlayBackTheClockBird";
constexpr int SecondCuckooFrame = 10;

} // namespace

void FairytaleRideClock::Describe(Type<FairytaleRideClock>& type) {
    type.Base<OddmereClock>()
        .Required("clockBirdOpen", &FairytaleRideClock::clockBirdOpen)
        .Required("clockBirdClose", &FairytaleRideClock::clockBirdClose)
        .Optional("stringAnimation", &FairytaleRideClock::stringAnimation)
        .Required("birdTap", &FairytaleRideClock::birdTap);
}

void FairytaleRideClock::Initialize() {
    OddmereClock::Initialize();
    SwitchSVGState(true);
    birdTap->OnTap.Bind(this, &FairytaleRideClock::BirdTap_OnTap);
    clockBirdOpen->OnFrameChange.Bind(this, &FairytaleRideClock::OnFrameChange);
    // Cancelled first so that a repeated Initialize does not leave two polls running.
    CancelCalls(CheckCall);
    CallRepeating(CheckCall, 1, 0.1f, {this, &FairytaleRideClock::CheckTime});
    // Starts from the present position, so a clock that loads with its hands on a full hour does
    // not cuckoo at once.
    lastHourAngle = Truncated(HourHand());
}

void FairytaleRideClock::OnDestroyed() {
    CancelCalls(CheckCall);
    if (clockBirdOpen) clockBirdOpen->OnFrameChange.Remove(this, &FairytaleRideClock::OnFrameChange);
    if (birdTap) birdTap->OnTap.Remove(this, &FairytaleRideClock::BirdTap_OnTap);
}

int FairytaleRideClock::Truncated(const Ref<Object>& hand) {
    // The cast drops the fraction, so an angle of 359.9 gives 359 and one of 0.7 gives 0.
    return int(hand->LocalEuler().z);
}

void FairytaleRideClock::SwitchSVGState(bool isOpen) {
    // The two renderers get opposite values, so just one of the bird's pictures is enabled at a
    // time.
    if (const auto renderer = clockBirdOpen->Get<VectorSprite>()) renderer->SetEnabled(isOpen);
    if (const auto renderer = clockBirdClose->Get<VectorSprite>()) renderer->SetEnabled(!isOpen);
}

void FairytaleRideClock::PlayClockBird() {
    SwitchSVGState(true);
    clockBirdOpen->Restart();
    PropSound::ScenePlayer()->Play("General_Clock_Cuckoo"_sound, Self());
    // The closing waits for the full length of the opening animation.
    CallLater(BackCall, clockBirdOpen->Duration(), {this, &FairytaleRideClock::PlayBackTheClockBird});
    if (stringAnimation) stringAnimation->Play();
    isPlaying = true;
}

void FairytaleRideClock::PlayBackTheClockBird() {
    SwitchSVGState(false);
    clockBirdClose->Restart();
    // Cleared as the closing animation begins, not when it ends, so a tap can call the bird out
    // again while it is going in.
    isPlaying = false;
}

void FairytaleRideClock::BirdTap_OnTap(TapInfo) {
    if (!isPlaying) PlayClockBird();
}

void FairytaleRideClock::OnFrameChange(Ref<StreetSVGAnimator>, int index) {
    if (index == SecondCuckooFrame) PropSound::ScenePlayer()->Play("General_Clock_Cuckoo"_sound, Self());
}

void FairytaleRideClock::CheckTime() {
    const int hour = Truncated(HourHand());
    // The minute hand has to be within its first degree: 0.7 passes and 1.2 does not, and the
    // remainder makes 360 count as 0. Several polls can fall in that span, so an hour hand still
    // on the remembered degree is turned away.
    if (hour == lastHourAngle || Truncated(MinuteHand()) % 360 != 0) return;
    // Remembered even if a tap already has the bird out, so that hour is passed over rather than
    // struck late.
    lastHourAngle = hour;
    if (!isPlaying) PlayClockBird();
}
