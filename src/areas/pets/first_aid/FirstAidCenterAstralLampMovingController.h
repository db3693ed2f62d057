#pragma once

#include "areas/pets/first_aid/FirstAidCenterAstralLamp.h"

/// A surgical lamp on a jointed arm: a finger swings the arm toward itself and bends or stretches the elbow, so that
/// the light comes nearer to the ceiling or farther from it.
class FirstAidCenterAstralLampMovingController : public FirstAidCenterAstralLamp {
public:
    static void Describe(Type<FirstAidCenterAstralLampMovingController>& type);

    void UpdateLightPosition(Vec3 position);
    void UpdateLightRotation(Vec3 position);
    /// The signed angle of the point about the mount, its size capped.
    float GetAngle(Vec3 position, float maxValue) const;

protected:
    void Steer(Vec3 position) override {
        UpdateLightPosition(position);
        UpdateLightRotation(position);
    }
    bool StartsAtTheFinger() const override { return true; }

private:
    Ref<Object> topRoot;
    Ref<Object> middleRoot;
    Ref<Object> lightRoot;
    Ref<Object> middleRootCheckPoint;
    Ref<Object> lightRootCheckPoint;
};
