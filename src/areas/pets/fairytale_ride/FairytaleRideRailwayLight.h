#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class VectorSprite;

/// The signal light at the barrier: red while the barrier is down, green while it is up.
class FairytaleRideRailwayLight : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideRailwayLight>& type);

    void Initialize() override;
    void SwitchSignalLight();
    bool IsOpenSign() const { return isOpenSign; }

private:
    std::vector<Ref<VectorSprite>> redLight;
    std::vector<Ref<VectorSprite>> greenLight;
    bool isOpenSign = true;
};
