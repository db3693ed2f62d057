/*
 * Plays a splash by taking an idle particle system from a queue, then sorting, parenting and
 * placing it before it starts, along with a sound. The queue fills on demand, so no instance
 * exists until the first splash asks for one.
 */
#include "areas/holiday/shared/HolidaySplashEffect.h"

#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/ParticleSystem.h"

void HolidaySplashEffect::Describe(Type<HolidaySplashEffect>& type) {
    type.Base<Component>()
        .Required("effectPrefab", &HolidaySplashEffect::effectPrefab)
        .Optional("poolSize", &HolidaySplashEffect::poolSize);
}

void HolidaySplashEffect::PlayEffect(Vec3 position, Ref<Object> parent, SortingLayer layer, int order) {
    const auto particle = TryGetParticle();
    if (!particle) return;
    const Ref<ParticleSystem> splash = *particle;
    for (const auto& system : splash->GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->SetSorting(layer, order);
    splash->Self()->SetParent(parent ? parent : Self());
    splash->Self()->SetPosition(position);
    splash->Play();
    if (const auto scene = LocalSceneManager::Find(); scene && scene->GetSoundPlayer())
        scene->GetSoundPlayer()->Play("SwimmingPool_WaterSplash"_sound, Self());
}

std::optional<Ref<ParticleSystem>> HolidaySplashEffect::TryGetParticle() {
    // Entries whose object is gone must go first: the loop below calls into each entry it meets,
    // and dead ones would use up room under poolSize.
    std::erase_if(particlePool, [](const Ref<ParticleSystem>& particle) { return !particle; });
    // Each turn moves the front entry to the back, so the least recently used is tried first and
    // none is tried twice. With A, B, C queued and A still playing, B is returned and the queue
    // becomes C, A, B.
    for (std::size_t turn = 0; turn < particlePool.size(); ++turn) {
        const Ref<ParticleSystem> particle = particlePool.front();
        particlePool.pop_front();
        particlePool.push_back(particle);
        if (!particle->IsPlaying()) return particle;
    }
    if (static_cast<int>(particlePool.size()) >= poolSize) return std::nullopt;
    const Ref<ParticleSystem> particle = GetNewInstance();
    if (!particle) return std::nullopt;
    particlePool.push_back(particle);
    return particle;
}

Ref<ParticleSystem> HolidaySplashEffect::GetNewInstance() {
    const Ref<Object> instance = effectPrefab.Instantiate(Self());
    instance->SetLocalPosition(Vec3(0));
    return instance->GetInChildren<ParticleSystem>(Inactive::Include);
}
