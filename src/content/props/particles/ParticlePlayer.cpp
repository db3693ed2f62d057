/*
 * Gathers placed systems and templates into one list of sources and plays them as a group or
 * singly. OnCreated has to build that list before the play methods have anything to work on.
 * PlayOne is their common step and makes a system from a template where needed.
 */
#include "content/props/particles/ParticlePlayer.h"

#include "content/props/StreetUtils.h"
#include "engine/drawing/ParticleSystem.h"

void ParticlePlayer::Describe(Type<ParticlePlayer>& type) {
    type.Base<Component>()
        .Derived("particle", &ParticlePlayer::particle)
        .Optional("particles", &ParticlePlayer::particles)
        .Optional("particleTemplates", &ParticlePlayer::particleTemplates)
        .Derived("particleParent", &ParticlePlayer::particleParent)
        .Optional("playWithChildren", &ParticlePlayer::playWithChildren)
        .Optional("clearOnStop", &ParticlePlayer::clearOnStop)
        .Optional("reuseParticle", &ParticlePlayer::reuseParticle)
        .Action("Play", &ParticlePlayer::Play)
        .Action("TogglePlay", &ParticlePlayer::TogglePlay)
        .Action("PlayRandom", &ParticlePlayer::PlayRandom);
}

void ParticlePlayer::OnCreated() {
    if (!particleParent) particleParent = Self();
    sources = {{.system = particle}};
    for (const auto& system : particles) sources.push_back({.system = system});
    for (const auto& prefab : particleTemplates) sources.push_back({.prefab = prefab});
}

void ParticlePlayer::Play() {
    isPlaying = true;
    for (Source& source : sources) PlayOne(source, false);
}

void ParticlePlayer::TogglePlay() {
    // isPlaying records the last command, not whether particles are still alive: after Play, this
    // stops the systems even if they have run out.
    isPlaying = !isPlaying;
    for (Source& source : sources) {
        if (isPlaying) {
            PlayOne(source, true);
        } else if (source.system) {
            if (clearOnStop) source.system->Clear();
            source.system->Stop();
        }
    }
}

void ParticlePlayer::PlayRandom() {
    isPlaying = true;
    // Index 0 is kept for `particle`, so the draw starts at 1; with three sources it falls on 1 or
    // 2. With empty lists nothing plays.
    if (sources.size() > 1) PlayOne(sources[Random::Range(1, Count(sources))], false);
}

void ParticlePlayer::PlayOne(Source& source, bool fromStart) {
    // A template makes a system at its first play and, unless reuseParticle is set, at each later
    // one. A placed system has no prefab and skips this.
    if (source.prefab && !(reuseParticle && source.system))
        source.system = StreetUtils::InstantiateParticle(source.prefab, particleParent);
    if (!source.system) return;
    const auto reach = playWithChildren ? ParticleSystem::Reach::WithChildren : ParticleSystem::Reach::Alone;
    if (fromStart)
        source.system->Restart(reach);
    else
        source.system->Play(reach);
}
