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
    // It rides highest where it was put, and the wave draws it down into the water from there: lifted above that, a
    // float hangs in the air over the drawn surface, and a swimmer stands on it.
    const float wave = std::sin(position.x / waveLength - Time::Now() / WaveCycle);
    const Vec3 offset(0, (wave - 1) * waveHeight / 2, 0);
    myTransform->SetLocalPosition(MoveTowards(position, originalPosition + offset, UnitsPerSecond * Time::Delta()));
}

void WaveBehaviour::Reset() {
    if (myTransform) myTransform->SetLocalPosition(originalPosition);
}

float WaveBehaviour::Rise() const {
    return myTransform ? myTransform->LocalPosition().y - originalPosition.y : 0;
}
