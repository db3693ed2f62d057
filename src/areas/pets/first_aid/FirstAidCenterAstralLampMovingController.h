#pragma once

#include "common/input/QZRaycastHit.h"
#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class FirstAidCenterDraggableTarget;
class ObjectTappable;

/// A surgical lamp on a jointed arm: a finger swings the arm toward itself and bends or stretches the elbow, so that
/// the light comes nearer to the ceiling or farther from it.
class FirstAidCenterAstralLampMovingController : public Component, public IInitializeable, public ICameraBlocker {
public:
    static void Describe(Type<FirstAidCenterAstralLampMovingController>& type);

    void Initialize() override;
    void OnTouch(const QZRaycastHit& hit);
    void OnRelease(Ref<QZTouch> touch);
    void OnTargetDraging(Ref<Object> target);
    void UpdateLightPosition(Vec3 position);
    void UpdateLightRotation(Vec3 position);
    /// The signed angle of the point about the mount, its size capped.
    float GetAngle(Vec3 position, float maxValue) const;

    bool IsSteered() const { return fingerID != -1; }

private:
    Ref<Object> rotateRoot;
    Ref<Object> topRoot;
    Ref<Object> middleRoot;
    Ref<Object> lightRoot;
    Ref<Object> middleRootCheckPoint;
    Ref<Object> lightRootCheckPoint;
    Ref<FirstAidCenterDraggableTarget> draggableTarget;
    Ref<ObjectTappable> tappable;
    /// Degrees from straight down.
    float maxAngle = 40;
    float speed = 2;
    int fingerID = 0;
    PropSound creakSound;
};
