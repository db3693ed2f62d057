#pragma once

#include "engine/drawing/ParticleSystem.h"

/// The particle systems that make up one effect.
struct FX {
    std::vector<Ref<ParticleSystem>> particles;
};

/// The root of an effect template. Its particle systems are all those on and under its object.
class EffectData : public Component {
public:
    static void Describe(Type<EffectData>& type);

    const FX& GetFxData() const { return fx; }

    void OnLoaded() override;

private:
    FX fx;
};
