#pragma once

#include "engine/base/Math.h"
#include "engine/data/Data.h"
#include "engine/data/Enum.h"

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

inline constexpr float DefaultOvershoot = 1.70158f;

/// Penner's curves, from (0, 0) to (1, 1).
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// An authored curve. In data: an ease's name, or keys `[[time, value], ...]`, which it passes smoothly.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}
    static Curve FromData(const Data& data);

    /// Level beyond its ends.
    float Evaluate(float time, float overshoot = DefaultOvershoot) const;
    /// The time of the last key; 1 for an ease.
    float Length() const { return keys.empty() ? 1 : keys.back().x; }

private:
    Ease ease = Ease::Linear;
    std::vector<Vec2> keys;
};
