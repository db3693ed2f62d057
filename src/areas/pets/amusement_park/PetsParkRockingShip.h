#pragma once

#include "areas/pets/amusement_park/PetsParkMachine.h"
#include "engine/tweens/Ease.h"

/// The rocking ship: a start swings it higher with each half swing for a while, then it swings out to rest. A finger
/// pulls it to one side, and it swings out from where it is let go.
class PetsParkRockingShip : public PetsParkMachine {
public:
    NESTED_ENUM(MoveType, ToLeft, ToMidden, ToRight);

    static void Describe(Type<PetsParkRockingShip>& type);

    void OnFrame() override;

    float CurrentAngle() const { return currentAngle; }
    float TargetAngle() const { return targetAngle; }
    MoveType CurrentMoveType() const { return moveType; }

protected:
    void PlayFunction() override;
    void StopFunction() override;
    void OnDragStart() override;
    void OnDragging() override;
    void OnDragEnd() override;

private:
    void ToggleDirection();
    void PlaySwingSound();
    void ApplyAngle(float angle);

    float playDuration = 8;
    Ref<Object> rotateTransform;
    Curve moveCurve;
    float maxRotateAngle = 40;
    float rotateAngleStep = 10;
    float rotatePeriod = 1.2f;
    float stopCountdown = 0;
    MoveType moveType = MoveType::ToMidden;
    float currentAngle = 0;
    float startAngle = 0;
    float targetAngle = 0;
    float lerp = 0;
    Vec3 startDragPosition{0};
};
