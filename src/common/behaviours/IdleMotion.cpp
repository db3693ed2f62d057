/*
 * Moves, turns or recolours things a little on each frame. The hover works out its height from the
 * time elapsed since startTime, so it does not drift with the frame rate, while the rotation adds
 * up small turns.
 */
#include "common/behaviours/IdleMotion.h"

#include "common/math/HSBColorModel.h"
#include "engine/drawing/ParticleSystem.h"

void ConstantHover::Describe(Type<ConstantHover>& type) {
    type.Base<Component>()
        .Optional("startAtRandomDistance", &ConstantHover::startAtRandomDistance)
        .Optional("hoverDistance", &ConstantHover::hoverDistance)
        .Optional("timePerHover", &ConstantHover::timePerHover)
        .Optional("on", &ConstantHover::on)
        .Action("Toggle", &ConstantHover::Toggle);
}

void ConstantHover::Reset() {
    // A start in the future gives a negative elapsed time, which the sine accepts. With the
    // defaults, a start 0.25 seconds ahead begins at the bottom, 0.3 below origY.
    startTime = Time::Now() + (startAtRandomDistance ? Random::Range(0.f, timePerHover) : 0);
    origY = Self()->LocalPosition().y;
}

void ConstantHover::Toggle(bool isOn) {
    on = isOn;
    // Stopped after 0.4 seconds and switched on at time 10, it gets a startTime of 9.6 and resumes
    // at the same height.
    if (on) startTime = Time::Now() - lastTimeDelta;
}

void ConstantHover::OnFrame() {
    // A period of zero would divide by zero below.
    if (!on || timePerHover == 0) return;
    lastTimeDelta = Time::Now() - startTime;
    const float height = origY + std::sin(2 * Pi * lastTimeDelta / timePerHover) * hoverDistance;
    // The object's x is read back each frame, so other code may move it sideways; a new height is
    // overwritten unless Reset takes it as the middle.
    Self()->SetLocalPosition(Vec2(Self()->LocalPosition().x, height));
}

void ConstantRotate::Describe(Type<ConstantRotate>& type) {
    type.Base<Component>()
        .Optional("axis", &ConstantRotate::axis)
        .Optional("speed", &ConstantRotate::speed)
        .Optional("on", &ConstantRotate::on)
        .Action("Toggle", &ConstantRotate::Toggle);
}

void ConstantRotate::OnFrame() {
    if (!on) return;
    increase = speed * Time::Delta();
    // The comparisons give 1 for the chosen axis and 0 for the others: Z at speed 90 over 0.02
    // seconds turns by (0, 0, 1.8).
    Self()->Rotate(Vec3(axis == RotatingAxis::X, axis == RotatingAxis::Y, axis == RotatingAxis::Z) * increase);
}

void RandomParticleStartColor::Describe(Type<RandomParticleStartColor>& type) {
    type.Base<Component>()
        .Required("particles", &RandomParticleStartColor::particles)
        .Optional("saturation", &RandomParticleStartColor::saturation)
        .Optional("brightness", &RandomParticleStartColor::brightness);
}

void RandomParticleStartColor::OnFrame() {
    particles->SetStartColor(HSBColorModel::FromAhsb(255, Random::Range(0.f, 360.f), saturation, brightness));
}

void ArrangeGameobjects::Describe(Type<ArrangeGameobjects>& type) {
    type.Base<Component>()
        .Optional("lineLength", &ArrangeGameobjects::lineLength)
        .Optional("offset", &ArrangeGameobjects::offset)
        .Optional("StartPosition", &ArrangeGameobjects::StartPosition);
}
