#pragma once

#include "areas/pets/first_aid/FirstAidCenterAstralLamp.h"

/// A surgical lamp on a swivel, which turns slowly toward a finger that steers it from below.
class FirstAidCenterAstralLampRotatingController : public FirstAidCenterAstralLamp {
public:
    static void Describe(Type<FirstAidCenterAstralLampRotatingController>& type);

    void UpdateLightAngle(Vec3 position);

protected:
    void Steer(Vec3 position) override { UpdateLightAngle(position); }
};
