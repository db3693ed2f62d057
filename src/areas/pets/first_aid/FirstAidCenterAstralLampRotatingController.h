#pragma once

#include "common/input/QZRaycastHit.h"
#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class FirstAidCenterDraggableTarget;
class ObjectTappable;

/// A surgical lamp on a swivel, which turns slowly toward a finger that steers it from below.
class FirstAidCenterAstralLampRotatingController : public Component, public IInitializeable, public ICameraBlocker {
public:
    static void Describe(Type<FirstAidCenterAstralLampRotatingController>& type);

    void Initialize() override;
    void OnTouch(const QZRaycastHit& hit);
    void OnRelease(Ref<QZTouch> touch);
    void OnTargetDraging(Ref<Object> target);
    void UpdateLightAngle(Vec3 position);

    bool IsSteered() const { return fingerID != -1; }

private:
    Ref<Object> rotateRoot;
    Ref<FirstAidCenterDraggableTarget> draggableTarget;
    Ref<ObjectTappable> tappable;
    /// Degrees from straight down.
    float maxAngle = 40;
    float speed = 2;
    int fingerID = 0;
    PropSound creakSound;
};
