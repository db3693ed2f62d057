/*
 * Plays a particle system that is either placed in the scene or made from a template on demand.
 * Play initialises the component if needed, obtains particleInstance, starts it and sets its
 * sorting. Stop and UpdateSorting work through particleInstance and do nothing while it is empty.
 * DelayStop runs Stop from a routine.
 */
#include "content/props/particles/SimpleParticlePlayer.h"

#include "content/props/StreetUtils.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/ParticleSystem.h"

void SimpleParticlePlayer::Describe(Type<SimpleParticlePlayer>& type) {
    using Player = SimpleParticlePlayer;
    type.Base<Component>()
        .Derived("particle", &Player::particle)
        .Optional("particleTemplate", &Player::particleTemplate)
        .Derived("particleParent", &Player::particleParent)
        .Optional("playWithChildren", &Player::playWithChildren)
        .Optional("clearOnStop", &Player::clearOnStop)
        .Optional("reuseParticle", &Player::reuseParticle)
        .Optional("useParticleParent", &Player::useParticleParent)
        .Optional("resetScaleByParent", &Player::resetScaleByParent)
        .Optional("playWhenInitialized", &Player::playWhenInitialized)
        .Optional("baseLayerRenderer", &Player::baseLayerRenderer)
        .Optional("layerOffset", &Player::layerOffset)
        .Optional("sortedRendererController", &Player::sortedRendererController)
        .Action("Play", &Player::Play)
        .Action("Stop", &Player::Stop)
        .Action("Toggle", &Player::Toggle)
        .Action("DelayStop", &Player::DelayStop);
}

void SimpleParticlePlayer::Initialize() {
    // Play calls this each time, so the handlers below must be added only on the first run.
    if (std::exchange(initialized, true)) return;
    if (!particleParent) particleParent = Self();
    if (sortedRendererController)
        sortedRendererController->OnControllerUpdated.Add(this, &SimpleParticlePlayer::UpdateSorting);
    if (const auto scene = LocalSceneManager::Find(); scene && playWhenInitialized)
        scene->OnSceneInitialized.Add(this, &SimpleParticlePlayer::Play);
}

void SimpleParticlePlayer::Play() {
    Initialize();
    // A placed system wins over the template. Otherwise a kept instance is used again, and a new
    // one is made only when there is none.
    if (!particleInstance) particleInstance = particle ? particle : Instantiate();
    if (!particleInstance) return;
    isPlaying = true;
    particleInstance->Play(playWithChildren ? ParticleSystem::Reach::WithChildren : ParticleSystem::Reach::Alone);
    UpdateSorting();
    // Letting go of the copy makes the next Play build a fresh one. UpdateSorting has to come
    // first, as it reaches the copy through particleInstance.
    if (!particle && !reuseParticle) particleInstance = nullptr;
}

Ref<ParticleSystem> SimpleParticlePlayer::Instantiate() const {
    const auto instance =
        particleTemplate ? StreetUtils::InstantiateParticle(particleTemplate, particleParent) : nullptr;
    if (!instance) return {};
    const Ref<Object> object = instance->Self();
    if (!useParticleParent) {
        // The copy's own scale is put back after it leaves the parent, whatever detaching did to
        // it. Under a parent of scale 2, a copy of scale 1 would show at 2; on its own it shows at
        // 1.
        const Vec3 ownScale = object->LocalScale();
        object->SetParent({});
        object->SetLocalScale(ownScale);
    } else if (resetScaleByParent) {
        object->SetLocalScale(particleParent->LocalScale());
    }
    return instance;
}

void SimpleParticlePlayer::UpdateSorting() {
    if (!baseLayerRenderer || !particleInstance) return;
    // The whole hierarchy gets the same order: a renderer at order 5 with a layerOffset of 2 puts
    // its systems at 7.
    for (const auto& system : particleInstance->GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->SetSorting(baseLayerRenderer->GetSortingLayer(), baseLayerRenderer->Order() + layerOffset);
}

void SimpleParticlePlayer::Stop() {
    if (!particleInstance) return;
    isPlaying = false;
    if (clearOnStop) particleInstance->Clear();
    particleInstance->Stop();
}

void SimpleParticlePlayer::Toggle() {
    if (isPlaying)
        Stop();
    else
        Play();
}

void SimpleParticlePlayer::DelayStop(float delayTime) {
    if (!IsActiveAndEnabled()) return;
    // DelayStop(5) followed a second later by DelayStop(2) stops at second 3, and nothing is left
    // to fire at 5.
    delayedStop.Cancel();
    delayedStop = StartRoutine(StopAfter(delayTime));
}

Routine SimpleParticlePlayer::StopAfter(float seconds) {
    co_await Seconds{seconds};
    Stop();
}
