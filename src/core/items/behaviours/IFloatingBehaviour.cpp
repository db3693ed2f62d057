/*
 * Moves an object around the place where SetTransform found it, on a sine of its own x and the
 * time, so things side by side bob out of step.
 */
#include "core/items/behaviours/IFloatingBehaviour.h"

#include "engine/Prelude.h"

namespace {

/// The seconds in which the wave advances by one radian.
constexpr float WaveCycle = 1.4f;
constexpr float UnitsPerSecond = 1;

} // namespace

void WaveBehaviour::SetTransform(Ref<Object> object) {
    myTransform = object;
    originalPosition = object->LocalPosition();
}

void WaveBehaviour::Update() {
    if (!myTransform) return;
    const Vec3 position = myTransform->LocalPosition();
    const Vec3 offset(0, std::sin(position.x / waveLength - Time::Now() / WaveCycle) * waveHeight, 0);
    // The speed limit lets a thing glide onto the wave from wherever it is instead of jumping
    // there.
    myTransform->SetLocalPosition(MoveTowards(position, originalPosition + offset, UnitsPerSecond * Time::Delta()));
}

void WaveBehaviour::Reset() {
    if (myTransform) myTransform->SetLocalPosition(originalPosition);
}

float WaveBehaviour::Rise() const {
    return myTransform ? myTransform->LocalPosition().y - originalPosition.y : 0;
}
