/*
 * Small helpers for random whole numbers, counting lists and points on a spline.
 */
#include "common/math/Mathf2.h"

#include "engine/base/Random.h"

#include <numeric>

int Mathf2::BetterRandomInt(int min, int max) {
    // The span is taken in double, as max - min could overflow an int.
    return int(min + std::nearbyint(Random::Value() * (double(max) - min)));
}

std::vector<int> Mathf2::createNumberList(int count) {
    // A negative count gives an empty list, not a huge size.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

Vec2 Mathf2::GetSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}
