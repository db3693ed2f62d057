/*
 * Stretches, centres and turns an object each late frame so that it reaches from leftPoint to
 * rightPoint, once ToggleFunction has switched it on.
 */
#include "areas/pets/amusement_park/PetsParkJoint.h"

void PetsParkJoint::Describe(Type<PetsParkJoint>& type) {
    type.Base<Component>()
        .Required("leftPoint", &PetsParkJoint::leftPoint)
        .Required("rightPoint", &PetsParkJoint::rightPoint);
}

void PetsParkJoint::ToggleFunction(bool enable) {
    enableFunction = enable;
    // The scale is read on the first call only, before any stretching has changed it.
    if (myTransform) return;
    myTransform = Self();
    tempScale = myTransform->LocalScale();
}

void PetsParkJoint::OnLateFrame() {
    if (!enableFunction || !myTransform) return;
    const Vec3 left = leftPoint->Position();
    const Vec3 right = rightPoint->Position();
    const Vec2 span = Vec2(right - left);
    const float length = glm::length(span);
    // The picture is one unit long, so its x scale is the distance, in the units of the prop it belongs to.
    const Ref<Object> parent = myTransform->Parent();
    // Divides out the parent's scale: points 6 apart under a parent scaled by 2 need a local x of
    // 3.
    const float parentScale = parent ? std::abs(parent->WorldScale().x) : 1.f;
    myTransform->SetLocalScale(Vec3(parentScale > 0 ? length / parentScale : length, tempScale.y, tempScale.z));
    myTransform->SetPosition(Vec3((Vec2(left) + Vec2(right)) / 2.f, myTransform->Position().z));
    // Points that coincide give no direction, so the last angle stays.
    if (length > 0) myTransform->SetEuler({0, 0, std::atan2(span.y, span.x) * DegreesPerRadian});
}
