#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ParticleSystem;
class Renderer;
class SortedRendererController;

/// Plays one particle system and keeps it at the depth of a renderer.
class SimpleParticlePlayer : public Component, public IInitializeable {
public:
    static void Describe(Type<SimpleParticlePlayer>& type);

    void Initialize() override;
    void Play();
    void Stop();
    void Toggle();
    /// Replaces the delayed stop before it.
    void DelayStop(float delayTime);
    bool IsPlaying() const { return isPlaying; }

private:
    Ref<ParticleSystem> Instantiate() const;
    void UpdateSorting();
    Routine StopAfter(float seconds);

    /// A system in the scene, or else a template to make one from.
    Ref<ParticleSystem> particle;
    Template particleTemplate;
    Ref<Object> particleParent;
    bool playWithChildren = true;
    bool clearOnStop = true;
    bool reuseParticle = false;
    bool useParticleParent = true;
    bool resetScaleByParent = false;
    bool playWhenInitialized = false;
    Ref<Renderer> baseLayerRenderer;
    int layerOffset = 0;
    Ref<SortedRendererController> sortedRendererController;

    Ref<ParticleSystem> particleInstance;
    bool isPlaying = false;
    bool initialized = false;
    Pending delayedStop;
};
