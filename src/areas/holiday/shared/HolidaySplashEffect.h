#pragma once

#include "engine/Prelude.h"
#include "engine/drawing/SortingLayer.h"

#include <deque>

class ParticleSystem;

/// Water splashes for a pool or the sea, from a small pool of instances that grows up to `poolSize`.
class HolidaySplashEffect : public Component {
public:
    static void Describe(Type<HolidaySplashEffect>& type);

    /// Does nothing, not even a sound, while every instance is still splashing.
    void PlayEffect(Vec3 position, Ref<Object> parent, SortingLayer layer, int order);
    /// An idle instance, or a new one while the pool may grow.
    std::optional<Ref<ParticleSystem>> TryGetParticle();
    Ref<ParticleSystem> GetNewInstance();

    int PoolCount() const { return static_cast<int>(particlePool.size()); }

private:
    Template effectPrefab;
    int poolSize = 3;
    /// In the order of use. A splash goes with the object that it was played under, so some may be gone.
    std::deque<Ref<ParticleSystem>> particlePool;
};
