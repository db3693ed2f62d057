/*
 * Turns the tyres by the distance the vehicle is seen to move, whatever moves it. Each frame of
 * driving compares the position with the previous one and rolls every tyre by a running average of
 * the signed steps.
 */
#include "content/props/animation/OddmereVehicle.h"

#include "engine/drawing/Renderer.h"

void OddmereVehicleTyre::Roll(float distance) const {
    // Distance over radius is the angle in radians: 1 unit on a radius of 0.5 gives 2 radians,
    // about -115 degrees.
    if (myTransform && radius > 0 && distance != 0) myTransform->Rotate({0, 0, -distance / radius * DegreesPerRadian});
}

void OddmereVehicle::Describe(Type<OddmereVehicle>& type) {
    type.Base<Component>()
        .Optional("autoStart", &OddmereVehicle::autoStart)
        .Optional("tyres", &OddmereVehicle::tyres)
        .Action("ToggleDrive", &OddmereVehicle::ToggleDrive);
}

void OddmereVehicle::Initialize() {
    if (std::exchange(initialized, true)) return;
    for (const auto& tyre : tyres) {
        if (tyre)
            tyreList.push_back({tyre->Self(), tyre->WorldBounds().Width() / 2});
        else
            Log::Warning("OddmereVehicleTyre: no tyre render found under {} !", Self()->Name());
    }
    SetVehicleTransform(Self());
}

void OddmereVehicle::SetVehicleTransform(Ref<Object> moving) {
    vehicleTransform = moving;
    previousPosition = moving->Position();
}

void OddmereVehicle::ToggleDrive(bool on) {
    Initialize();
    // Ground covered while not driving must not count as one big first step.
    if (on && !driving) previousPosition = vehicleTransform->Position();
    driving = on;
}

void OddmereVehicle::OnFirstFrame() {
    if (autoStart) ToggleDrive(true);
}

void OddmereVehicle::OnFrame() {
    if (!driving) return;
    const Vec3 position = vehicleTransform->Position();
    const Vec3 delta = position - std::exchange(previousPosition, position);
    // The length has no direction, so the sign of x makes the tyres turn backwards when moving
    // left.
    speedData.Append(glm::length(delta) * Sign(delta.x));
    for (const auto& tyre : tyreList) tyre.Roll(speedData.Average());
}
