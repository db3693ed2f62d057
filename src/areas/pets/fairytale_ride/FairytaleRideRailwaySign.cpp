/*
 * Works the railway barrier: a tap flips it, plays its animation and sound, and flips the signal
 * light if there is one. Only lowering depends on the trains; raising is allowed at any time. The
 * train check sits in OnTap, so a direct call to SwitchSign skips it.
 */
#include "areas/pets/fairytale_ride/FairytaleRideRailwaySign.h"

#include "areas/pets/fairytale_ride/FairytaleRideRailwayLight.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrain.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrainTrack.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"

namespace {

// Distance along x, to either side: with the barrier at 50, a carriage at 41 blocks it and one at
// 60 does not.
constexpr float KeepClear = 10;

} // namespace

void FairytaleRideRailwaySign::Describe(Type<FairytaleRideRailwaySign>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("signAnimation", &FairytaleRideRailwaySign::signAnimation)
        .Required("touchEvent", &FairytaleRideRailwaySign::touchEvent)
        .Optional("railwayLight", &FairytaleRideRailwaySign::railwayLight)
        .Required("trainTrack", &FairytaleRideRailwaySign::trainTrack)
        .Optional("isOpenSign", &FairytaleRideRailwaySign::isOpenSign);
}

void FairytaleRideRailwaySign::Initialize() {
    SaveableObjectStatic::Initialize();
    touchEvent->OnTouchAndRelease.Bind(this, &FairytaleRideRailwaySign::OnTap);
}

void FairytaleRideRailwaySign::OnDestroyed() {
    if (touchEvent) touchEvent->OnTouchAndRelease.Remove(this, &FairytaleRideRailwaySign::OnTap);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideRailwaySign::OnTap(const QZRaycastHit&) {
    if (isOpenSign && !CheckTrainState()) return;
    SwitchSign();
}

bool FairytaleRideRailwaySign::CheckTrainState() const {
    const float x = Self()->Position().x;
    // Empty entries are skipped, and with no carriages at all the way counts as clear.
    return std::ranges::none_of(trainTrack->LittleTains(), [&](const Ref<FairytaleRideTrain>& train) {
        return train && std::abs(train->Self()->Position().x - x) < KeepClear;
    });
}

void FairytaleRideRailwaySign::SwitchSign() {
    isOpenSign = !isOpenSign;
    // The flag is flipped first, because the direction, the sound and the light all follow the new
    // state.
    signAnimation->SetDirection(isOpenSign);
    signAnimation->Restart();
    PlaySound(isOpenSign ? "FairyTailRide_Train_Barrier_Up"_sound : "FairyTailRide_Train_Barrier_Down"_sound);
    // The light flips its own flag and is not told this one, so the two agree only if they start
    // out equal.
    if (railwayLight) railwayLight->SwitchSignalLight();
}

void FairytaleRideRailwaySign::PlaySound(std::string_view sound) {
    const Ref<SoundPlayer> player = PropSound::ScenePlayer();
    // An id below zero means nothing has been played yet; otherwise the last sound is cut so that
    // quick taps do not overlap.
    if (soundId >= 0) player->Stop(soundId);
    soundId = player->Play(sound, Self());
}
