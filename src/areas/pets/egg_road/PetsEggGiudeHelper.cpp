/*
 * Flies an effect along an ordered list of stations, one step for each station used. Initialize
 * collects the stations and listens to them, and the first hint waits until the scene is
 * initialized. From then on OnInteract compares the reporting station with currentHintIndex and
 * either moves on or ends the guide, after which showGuideParticle stays false and ShowHintAt does
 * nothing.
 */
#include "areas/pets/egg_road/PetsEggGiudeHelper.h"

#include "content/items/effects/EffectController.h"
#include "core/scenes/LocalSceneManager.h"

void PetsEggGiudeHelper::Describe(Type<PetsEggGiudeHelper>& type) {
    type.Base<Component>()
        .Required("interactObjects", &PetsEggGiudeHelper::interactObjects)
        .Required("effect", &PetsEggGiudeHelper::effect)
        .Optional("moveSpeed", &PetsEggGiudeHelper::moveSpeed)
        .Required("effectParent", &PetsEggGiudeHelper::effectParent);
}

void PetsEggGiudeHelper::Initialize() {
    // A station's index here is its place in the guide, so the list must not keep entries from an
    // earlier run.
    interactList.clear();
    for (const Ref<Object>& object : interactObjects) {
        const Ref<IEggGuideInteract> station = object->Get<IEggGuideInteract>();
        if (!station) Fail("{} is no station of the egg road", object->Name());
        station->ListenToInteract({this, &PetsEggGiudeHelper::OnInteract});
        interactList.push_back(station);
    }
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &PetsEggGiudeHelper::OnSceneInitialized);
}

void PetsEggGiudeHelper::OnSceneInitialized() {
    // Unbinds itself, so that this handler starts the guide once only.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetsEggGiudeHelper::OnSceneInitialized);
    ShowHintAt(0);
}

void PetsEggGiudeHelper::ShowHintAt(int index) {
    if (!showGuideParticle || !HasIndex(interactList, index)) return;
    currentHintIndex = index;
    // The effect plays during the flight and stops on arrival.
    Move(effectParent, interactList[index]->GetPosition(), {this, &PetsEggGiudeHelper::StopEffect});
    StartEffect();
}

void PetsEggGiudeHelper::Move(Ref<Object> target, Vec3 destination, Callback<> callback) {
    // At a speed of 1, a station 5 units away would take 5 seconds and is cut to 2, while one 0.05
    // units away is raised to 0.1.
    const float seconds =
        Clamp(glm::distance(target->Position(), destination) / moveSpeed, ShortestFlight, LongestFlight);
    currentTweener =
        Tweens::Move(target, destination, seconds).SetEase(Ease::InOutQuad).OnComplete(std::move(callback));
}

void PetsEggGiudeHelper::OnInteract(Ref<IEggGuideInteract> station) {
    const auto found = std::ranges::find(interactList, station);
    const int index = found == interactList.end() ? -1 : int(found - interactList.begin());
    // Stations used out of turn change nothing. An unknown one gets -1, which never matches, as
    // currentHintIndex starts at 0 and takes only valid indices.
    if (index != currentHintIndex) return;
    // The guide ends at its last station, also when fewer than four are listed.
    if (index + 1 <= LastHintIndex && index + 1 < int(interactList.size())) {
        ShowHintAt(index + 1);
    } else {
        showGuideParticle = false;
        StopEffect();
    }
}

void PetsEggGiudeHelper::StartEffect() {
    effect->Play();
}

void PetsEggGiudeHelper::StopEffect() {
    effect->Stop();
}
