/*
 * Fades a source in a straight line by shrinking volumeDiff, the way still to go, to 0. FadeIn and
 * FadeOut set the direction and the target, and Update takes the steps. Write is where the volume
 * is set, scaled by the relative volume of that moment.
 */
#include "common/sound/SoundFade.h"

#include "common/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"

namespace {

/// As a time or as a volume.
constexpr float Negligible = 0.001f;

} // namespace

bool SoundFade::FadeIn(float targetVol, float duration) {
    curState = FadeState::FadeIn;
    return InitFade(targetVol, duration);
}

bool SoundFade::FadeOut(float duration) {
    curState = FadeState::FadeOut;
    return InitFade(0, duration);
}

bool SoundFade::InitFade(float targetVol, float duration) {
    targetVolume = targetVol;
    if (duration <= Negligible) {
        // With nothing left to go, Write sets the target at once and answers that the fade has
        // ended.
        volumeDiff = 0;
        return Write();
    }
    doFade = true;
    volumeDiff = targetVol - targetAudioSource->Volume();
    // From 0.2 to 0.8 in 3 seconds the difference is 0.6 and the speed 0.2. After one second 0.4
    // is left, which puts the volume at 0.4 when the relative volume is 1.
    fadeSpeed = std::abs(volumeDiff / duration);
    return false;
}

bool SoundFade::Update() {
    if (!doFade) return false;
    volumeDiff = MoveTowards(volumeDiff, 0.f, Time::Delta() * fadeSpeed);
    return Write();
}

bool SoundFade::Write() {
    doFade = std::abs(volumeDiff) > Negligible;
    // Snaps a tiny remainder to the exact target.
    if (!doFade) volumeDiff = 0;
    targetAudioSource->SetVolume((targetVolume - volumeDiff) * SoundPlayer::RelativeVolume());
    return !doFade;
}

float SoundFade::TimeLeft() const {
    return doFade && fadeSpeed > 0 ? std::abs(volumeDiff) / fadeSpeed : 0;
}
