#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"
#include "shell/game/timing/DataStatistics.h"

class Renderer;

struct OddmereVehicleTyre {
    /// Turns it as far as rolling `distance` to the right does.
    void Roll(float distance) const;

    Ref<Object> myTransform;
    float radius = 0;
};

/// Turns the tyres of anything that moves, as fast as it goes.
class OddmereVehicle : public Component, public IInitializeable {
public:
    static void Describe(Type<OddmereVehicle>& type);

    void Initialize() override;
    void ToggleDrive(bool on);
    /// Whose motion is measured; at first its own.
    void SetVehicleTransform(Ref<Object> moving);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr int FramesAveraged = 3;

    bool autoStart = false;
    std::vector<Ref<Renderer>> tyres;

    bool initialized = false;
    bool driving = false;
    std::vector<OddmereVehicleTyre> tyreList;
    DataStatistics speedData{FramesAveraged};
    Ref<Object> vehicleTransform;
    Vec3 previousPosition{0};
};
