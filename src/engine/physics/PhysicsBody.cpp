/*
 * Lets data set five optional fields that bodies share; the angular velocity is not listed, so it
 * starts at zero.
 */
#include "engine/physics/PhysicsBody.h"

void PhysicsBody::Describe(Type<PhysicsBody>& type) {
    type.Base<Component>()
        .Optional("velocity", &PhysicsBody::velocity)
        .Optional("gravityScale", &PhysicsBody::gravityScale)
        .Optional("linearDamping", &PhysicsBody::linearDamping)
        .Optional("angularDamping", &PhysicsBody::angularDamping)
        .Optional("bounciness", &PhysicsBody::bounciness);
}
