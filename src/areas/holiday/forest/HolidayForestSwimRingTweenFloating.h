#pragma once

#include "engine/objects/Component.h"

/// Floats its object down and up again for ever.
class HolidayForestSwimRingTweenFloating : public Component {
public:
    static void Describe(Type<HolidayForestSwimRingTweenFloating>& type);

    void OnFirstFrame() override;

private:
    float distance = 0.3f;
    float duration = 1.5f;
};
