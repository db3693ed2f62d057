#pragma once

#include "engine/Prelude.h"

class ParticleSystem;

/// Bobs its object gently up and down.
class ConstantHover : public Component {
public:
    static void Describe(Type<ConstantHover>& type);

    /// Takes the present height as the middle of the bob.
    void Reset();
    /// Switched on again, it goes on from where it stopped.
    void Toggle(bool isOn);
    bool IsOn() const { return on; }

    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;

private:
    bool startAtRandomDistance = false;
    float hoverDistance = 0.3f;
    float timePerHover = 1;
    bool on = true;
    float origY = 0;
    float startTime = 0;
    float lastTimeDelta = 0;
};

/// Spins its object about one of its own axes.
class ConstantRotate : public Component {
public:
    NESTED_ENUM(RotatingAxis, X, Y, Z);

    static void Describe(Type<ConstantRotate>& type);

    void Toggle(bool isOn) { on = isOn; }
    bool IsOn() const { return on; }
    /// The last frame's turn, in degrees.
    float GetLastIncrease() const { return increase; }

    void OnFrame() override;

private:
    RotatingAxis axis = RotatingAxis::Z;
    /// Degrees a second.
    float speed = 1;
    bool on = true;
    float increase = 0;
};

/// Gives each frame's new particles another hue.
class RandomParticleStartColor : public Component {
public:
    static void Describe(Type<RandomParticleStartColor>& type);

    void OnFrame() override;

private:
    Ref<ParticleSystem> particles;
    float saturation = 0.8f;
    float brightness = 0.8f;
};

/// The settings of a layout aid; it does nothing in play.
class ArrangeGameobjects : public Component {
public:
    static void Describe(Type<ArrangeGameobjects>& type);

    int LineLength() const { return lineLength; }
    float Offset() const { return offset; }

    Ref<Object> StartPosition;

private:
    int lineLength = 20;
    float offset = 1;
};
