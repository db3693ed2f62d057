#pragma once

#include "engine/objects/Component.h"

/// A wheel of a carriage, which turns as the carriage rolls while it is given a speed.
class FairytaleRideTrainWheel : public Component {
public:
    static void Describe(Type<FairytaleRideTrainWheel>& type);

    void SetWheelSpeed(float speed);
    void OnFrame() override;

private:
    float currentSpeed = 0;
    bool canMove = false;
    float lastPositionX = 0;
    Vec3 rotateDirection{0, 0, 1};
};
