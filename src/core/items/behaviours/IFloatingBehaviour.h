#pragma once

#include "engine/objects/Object.h"

/// How a water area moves a thing that is in it.
class IFloatingBehaviour {
public:
    virtual ~IFloatingBehaviour() = default;

    /// Where the object is now becomes its place of rest.
    virtual void SetTransform(Ref<Object> object) = 0;
    /// Once in a frame.
    virtual void Update() = 0;
    virtual void Reset() = 0;
    /// How far the wave has lifted it above its place of rest, or sunk it below.
    virtual float Rise() const = 0;
};

/// Bobbing on a wave that travels along the water.
class WaveBehaviour : public IFloatingBehaviour {
public:
    void SetTransform(Ref<Object> object) override;
    void Update() override;
    void Reset() override;
    float Rise() const override;

protected:
    WaveBehaviour(float waveLength, float waveHeight) : waveLength(waveLength), waveHeight(waveHeight) {}

private:
    float waveLength;
    float waveHeight;
    Ref<Object> myTransform;
    Vec3 originalPosition{0};
};

/// At the surface.
class FloatBehaviour : public WaveBehaviour {
public:
    FloatBehaviour() : WaveBehaviour(1, 0.1f) {}
};

/// Under water.
class DiveBehaviour : public WaveBehaviour {
public:
    static constexpr float Height = 0.5f;
    /// How far up or down a thing at rest in water may stand from another beside it, as each bobs on its own.
    static constexpr float Sway = 2 * Height;
    DiveBehaviour() : WaveBehaviour(3, Height) {}
};
