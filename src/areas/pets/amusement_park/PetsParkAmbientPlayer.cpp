/*
 * Plays one of two ambient sounds and swaps them when the door moves, carrying the position over
 * as a fraction of the length.
 */
#include "areas/pets/amusement_park/PetsParkAmbientPlayer.h"

#include "content/props/PropSound.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/scenes/LocalSceneManager.h"

namespace {
constexpr float ListenDelay = 0.5f;
} // namespace

void PetsParkAmbientPlayer::Describe(Type<PetsParkAmbientPlayer>& type) {
    type.Base<Component>()
        .Required("ambientCloseDoor", &PetsParkAmbientPlayer::ambientCloseDoor)
        .Required("ambientOpenDoor", &PetsParkAmbientPlayer::ambientOpenDoor)
        .Optional("door", &PetsParkAmbientPlayer::door);
}

void PetsParkAmbientPlayer::Initialize() {
    // Makes a repeated call harmless, so that `Listen` is not scheduled and bound twice.
    if (std::exchange(initialized, true)) return;
    if (!LocalSceneManager::Find() || !door) return;
    CallLater("Listen", ListenDelay, {this, &PetsParkAmbientPlayer::Listen});
}

void PetsParkAmbientPlayer::Listen() {
    door->OnDoorToggle.Bind({this, &PetsParkAmbientPlayer::OnDoorToggle});
    ambient.Play(ambientCloseDoor, Self());
}

void PetsParkAmbientPlayer::OnDoorToggle(bool open) {
    float fraction = 0;
    if (ambient.IsPlaying()) {
        // Has to be read before `Stop`, while the old sound still has a position. At 30 of 120
        // seconds it is 0.25, and a new sound of 80 seconds goes on from 20.
        fraction = ambient.Player()->GetNormalizedTime(ambient.Id());
        ambient.Stop();
    }
    ambient.Play(open ? ambientOpenDoor : ambientCloseDoor, Self());
    if (ambient.IsTracked()) ambient.Player()->SetNormalizedTime(ambient.Id(), std::clamp(fraction, 0.f, 1.f));
}

void PetsParkAmbientPlayer::OnDestroyed() {
    if (door) door->OnDoorToggle.Remove({this, &PetsParkAmbientPlayer::OnDoorToggle});
}
