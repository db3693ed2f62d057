/*
 * Swings a jointed arm toward the finger and works its elbow. Steer runs UpdateLightPosition
 * first, which bends or stretches middleRoot, and then UpdateLightRotation, which turns rotateRoot
 * using the joint positions that the first step left. Both scale their step by speed and the frame
 * time, and both measure from topRoot.
 */
#include "areas/pets/first_aid/FirstAidCenterAstralLampMovingController.h"

#include "areas/pets/first_aid/FirstAidCenterAstralLampAngles.h"

namespace {

/// Closer than this to the light's own distance from the mount, the finger leaves the elbow alone.
constexpr float ElbowDeadZone = 0.5f;
/// The elbow turns this many times faster than the arm swings.
constexpr float ElbowRate = 1.7f;
/// Further off the finger than this, the arm creaks.
constexpr float CreakAngle = 5;

float AngleBetween(Vec2 a, Vec2 b) {
    // A vector of no length has no direction to normalize, so it counts as no angle at all.
    if (a == Vec2(0) || b == Vec2(0)) return 0;
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)) * DegreesPerRadian;
}

} // namespace

void FirstAidCenterAstralLampMovingController::Describe(Type<FirstAidCenterAstralLampMovingController>& type) {
    type.Base<FirstAidCenterAstralLamp>()
        .Required("topRoot", &FirstAidCenterAstralLampMovingController::topRoot)
        .Required("middleRoot", &FirstAidCenterAstralLampMovingController::middleRoot)
        .Required("lightRoot", &FirstAidCenterAstralLampMovingController::lightRoot)
        .Required("middleRootCheckPoint", &FirstAidCenterAstralLampMovingController::middleRootCheckPoint)
        .Required("lightRootCheckPoint", &FirstAidCenterAstralLampMovingController::lightRootCheckPoint);
}

void FirstAidCenterAstralLampMovingController::UpdateLightPosition(Vec3 position) {
    const Vec2 top = topRoot->Position();
    const float fingerDistance = glm::distance(top, Vec2(position));
    const float lightDistance = glm::distance(top, Vec2(lightRoot->Position()));
    // Only distances from the mount count here: with the finger 4 away and the light 3.6 away, the
    // gap of 0.4 is inside the dead zone and the elbow rests.
    if (std::abs(fingerDistance - lightDistance) <= ElbowDeadZone) return;

    const float step = ElbowRate * speed * Time::Delta();
    if (fingerDistance > lightDistance) {
        // Stretching only undoes a bend, and stops dead straight.
        if (const float elbow = middleRoot->LocalEuler().z; elbow >= 180 && elbow < 360) {
            middleRoot->Rotate({0, 0, step});
            // A bend lies between 180 and 360, so a step of 2 from 359 lands on 1, past straight.
            // The elbow is then put back to exactly 0, where the test above keeps it from
            // stretching further.
            if (const float turned = middleRoot->LocalEuler().z; turned < 180 || turned >= 360)
                middleRoot->SetLocalEuler(Vec3(0));
        }
    } else if (lightRootCheckPoint->Position().y <= middleRootCheckPoint->Position().y) {
        // Bending goes on only while the light's check point is no higher than the elbow's, which
        // ends the fold.
        middleRoot->Rotate({0, 0, -step});
    }

    if (AngleBetween(Vec2(position) - top, Vec2(middleRoot->Position()) - top) > CreakAngle) {
        // The sound is started only when the last creak has ended, as this can run again while the
        // arm still lags.
        if (!creakSound.IsPlaying()) creakSound.Play("FirstAidCenter_AstralLamp_Arm_01"_sound, middleRoot);
    }
}

float FirstAidCenterAstralLampMovingController::GetAngle(Vec3 position, float maxValue) const {
    return std::clamp(AstralLampAngles::SignedAngle(position, topRoot->Position()), -maxValue, maxValue);
}

void FirstAidCenterAstralLampMovingController::UpdateLightRotation(Vec3 position) {
    const float angle = GetAngle(position, maxAngle);
    const float elbowAngle = GetAngle(middleRoot->Position(), maxAngle);
    const float lightAngle = GetAngle(lightRoot->Position(), 360);
    const float step = speed * Time::Delta();
    // Within one step of the finger, for the elbow or for the light, the arm stays put; otherwise
    // it would overshoot and swing back and forth around the finger.
    if (std::abs(angle - elbowAngle) <= step || std::abs(angle - lightAngle) <= step) return;
    rotateRoot->Rotate({0, 0, angle > elbowAngle ? step : -step});
}
