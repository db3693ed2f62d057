/*
 * Turns a fraction of time into a progress, by a named formula or by a smooth line through
 * authored keys. In holds the accelerating shape of each family, and the free Evaluate derives the
 * Out and InOut shapes from it by mirroring. Curve::Evaluate follows its keys when it has some and
 * otherwise falls back to the ease.
 */
#include "engine/tweens/Ease.h"

#include "engine/data/Codec.h"

namespace {

/// In the order of Ease, where each has an In, an Out and an InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of one steepness that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 /
// 7.5625 = 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float Span = 2.75f, Steepness = Span * Span;
    const auto arc = [&](float middle, float floor) {
        return Steepness * (t - middle / Span) * (t - middle / Span) + floor;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float In(Family family, float t, float overshoot, float period) {
    // The ends are set by hand because Expo and Elastic are not 0 at t = 0, and Circ has no real
    // root past 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear) return t;
    // Relies on the order of both enums: OutQuad is 5, so (5 - 1) / 3 = 1 picks Quad and the
    // remainder 1 picks Out.
    const auto family = Family((int(ease) - 1) / 3);
    switch ((int(ease) - 1) % 3) {
    case 0: return In(family, t, overshoot, 0.3f);
    case 1: return 1 - In(family, 1 - t, overshoot, 0.3f);
    default:
        // Both halves come from one In curve. For InOutQuad at 0.75, In(0.5) = 0.25 gives half =
        // 0.125 and the result 0.875.
        const float half = In(family, 2 * std::min(t, 1 - t), overshoot * 1.525f, 0.45f) / 2;
        return t < 0.5f ? half : 1 - half;
    }
}

Curve Curve::FromData(const Data& data) {
    if (!data.IsList()) return DecodeStrictly<Ease>(data);
    auto keys = DecodeStrictly<std::vector<Vec2>>(data);
    // Equal times pass the check and make a step, where the later key holds from that time on.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; }))
        data.Reject("a curve needs keys in the order of their times");
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time, float overshoot) const {
    if (keys.empty()) return ::Evaluate(ease, Clamp01(time), overshoot);
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The time is now strictly between the first and last keys, so the search stops inside the
    // list and span is above 0.
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const auto chord = [&](size_t i) {
        const Vec2 step = keys[i + 1] - keys[i];
        return step.x > 0 ? step.y / step.x : 0;
    };
    // The harmonic mean of the neighbouring slopes never lets the curve overshoot a key.
    const auto slope = [&](size_t i) {
        const float before = chord(i == 0 ? 0 : i - 1), after = chord(std::min(i, keys.size() - 2));
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span;
    // A cubic Hermite span: a smoothstep between the two values, plus a term that gives each end
    // its slope and vanishes at both keys.
    return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * slope(next - 1) - t * slope(next));
}
