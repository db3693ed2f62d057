/*
 * Keeps one on/off flag and brings music, particles, string pictures and a switch sound into line
 * with it. Touches, the Toggle action and the scene's first signal all go through Toggle, which
 * flips the flag and tells the listeners first.
 */
#include "areas/pets/fairytale_ride/FairytaleRideHarp.h"

#include "areas/pets/shell/PetsMusicPlayer.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"

void FairytaleRideHarp::Describe(Type<FairytaleRideHarp>& type) {
    type.Base<SaveableObjectStatic>()
        .Optional("playAnimation", &FairytaleRideHarp::playAnimation)
        .Required("receiver", &FairytaleRideHarp::receiver)
        .Action("Toggle", &FairytaleRideHarp::Toggle);
}

void FairytaleRideHarp::Initialize() {
    SaveableObjectStatic::Initialize();
    receiver->OnTouch.Bind(this, &FairytaleRideHarp::HandleOnTouch);
    // Gathered once, so effects added to the children later are not driven.
    musicParticles = GetAllInChildren<EffectController>();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideHarp::OnSceneInitialized);
}

void FairytaleRideHarp::OnDestroyed() {
    if (receiver) receiver->OnTouch.Remove(this, &FairytaleRideHarp::HandleOnTouch);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideHarp::OnSceneInitialized);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideHarp::OnSceneInitialized() {
    // Unbound before use, as a second signal would flip the harp off again.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideHarp::OnSceneInitialized);
    Toggle();
}

void FairytaleRideHarp::HandleOnTouch(const QZRaycastHit&) {
    Toggle();
}

void FairytaleRideHarp::Toggle() {
    // isOn starts false, so the call from OnSceneInitialized turns the harp on. Toggle only flips,
    // and calling it twice leaves the flag as it was.
    isOn = !isOn;
    onHarpStateChange.Raise(isOn);
    const auto music = PetsMusicPlayer::Instance();
    if (isOn) {
        if (music) music->PlayFairytaleHarpBackgroundSound();
        for (const auto& effect : musicParticles) effect->Play();
        for (const auto& strings : playAnimation) strings->Restart();
    } else {
        if (music) music->PlayLoadedSceneMusic();
        for (const auto& effect : musicParticles) effect->Stop();
        for (const auto& strings : playAnimation) {
            strings->Stop();
            // Stopped strings are put on their last frame, rather than left wherever the touch
            // caught them.
            strings->LastFrame();
        }
    }
    PropSound::ScenePlayer()->Play(isOn ? "FairyTailRide_Harp_On"_sound : "FairyTailRide_Harp_Off"_sound, Self());
}
