#pragma once

#include "common/input/QZRaycastHit.h"
#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class FirstAidCenterDraggableTarget;
class ObjectTappable;

/// A surgical lamp that a finger steers: a touch on it hands the finger to an unseen target, which the lamp follows
/// as the finger drags it, creaking while it lags behind.
class FirstAidCenterAstralLamp : public Component, public IInitializeable, public ICameraBlocker {
public:
    static void Describe(Type<FirstAidCenterAstralLamp>& type);

    void Initialize() override;
    void OnTouch(const QZRaycastHit& hit);
    void OnRelease(Ref<QZTouch> touch);
    void OnTargetDraging(Ref<Object> target);

    bool IsSteered() const { return fingerID != -1; }

protected:
    /// Follows the target, now at this place, by one frame's turn.
    virtual void Steer(Vec3 /*position*/) {}
    /// Where the target starts when a finger takes it: at the finger, or where it was.
    virtual bool StartsAtTheFinger() const { return false; }

    Ref<Object> rotateRoot;
    Ref<FirstAidCenterDraggableTarget> draggableTarget;
    Ref<ObjectTappable> tappable;
    /// Degrees from straight down.
    float maxAngle = 40;
    float speed = 2;
    int fingerID = 0;
    PropSound creakSound;
};
