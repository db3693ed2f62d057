/*
 * Keeps two groups of lamps opposite to each other, with one flag deciding which group is lit.
 * Callers can only flip the flag, not set it.
 */
#include "areas/pets/fairytale_ride/FairytaleRideRailwayLight.h"

#include "engine/drawing/VectorSprite.h"

void FairytaleRideRailwayLight::Describe(Type<FairytaleRideRailwayLight>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("redLight", &FairytaleRideRailwayLight::redLight)
        .Required("greenLight", &FairytaleRideRailwayLight::greenLight);
}

void FairytaleRideRailwayLight::Initialize() {
    SaveableObjectStatic::Initialize();
    // Set to true so that the flip below ends at false: red on, green off.
    isOpenSign = true;
    SwitchSignalLight();
}

void FairytaleRideRailwayLight::SwitchSignalLight() {
    isOpenSign = !isOpenSign;
    for (const auto& light : redLight)
        if (light) light->SetEnabled(!isOpenSign);
    for (const auto& light : greenLight)
        if (light) light->SetEnabled(isOpenSign);
}
