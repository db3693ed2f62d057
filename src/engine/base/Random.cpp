/*
 * All draws come from one generator per run, so the order of calls decides what each one gets.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <random>

namespace {
PerRun<std::mt19937_64> generator;
}

void Random::Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // The width is taken in 64 bits, as high - low can overflow an int.
    return int(low + std::int64_t((*generator)() % std::uint64_t(std::int64_t(high) - low)));
}

float Random::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

float Random::Value() {
    constexpr int Steps = 1 << 23;
    return float(Range(0, Steps + 1)) / Steps;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The square root spreads the points evenly over the area instead of crowding them at the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}
