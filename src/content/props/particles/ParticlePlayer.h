#pragma once

#include "engine/Prelude.h"

class ParticleSystem;

/// Plays or toggles several particle systems together, or one of them at random.
/// Each is a system in the scene or a template to make one from; with neither, it is the system on its own object.
class ParticlePlayer : public Component {
public:
    static void Describe(Type<ParticlePlayer>& type);

    void Play();
    /// Starts them from their beginning, or stops them.
    void TogglePlay();
    /// One of the lists' entries.
    void PlayRandom();

    void OnCreated() override;

private:
    struct Source {
        Template prefab;
        Ref<ParticleSystem> system;
    };

    void PlayOne(Source& source, bool fromStart);

    Ref<ParticleSystem> particle;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<Template> particleTemplates;
    Ref<Object> particleParent;
    bool playWithChildren = true;
    bool clearOnStop = true;
    /// A template is made once and played again, instead of anew each time.
    bool reuseParticle = false;

    /// `particle` comes first, set or not.
    std::vector<Source> sources;
    bool isPlaying = false;
};
