#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

class StreetSVGAnimator;

/// The sun turns its rays and pulls faces.
class DayNightSunAnimation : public Component, public IInitializeable {
public:
    static void Describe(Type<DayNightSunAnimation>& type);

    void Initialize() override;

private:
    using SVGArray = std::vector<Picture>;

    Routine TurnRays();
    void PlayRandomBodyAnimation();
    void OnBodyAnimationComplete();

    /// The rays.
    Ref<Object> borderAnimation;
    Ref<StreetSVGAnimator> bodyAnimation;
    /// The frames of each face that it pulls.
    std::vector<SVGArray> bodySVGList;
    /// Seconds of rest after a turn, and after a face.
    float minInterval = 3;
    float maxInterval = 6;

    Pending turning;
};
