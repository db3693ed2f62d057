#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Mathf2 {

struct Range {
    Vec2 start{0}, end{0};
};

/// Both ends included, each about half as often as a value between them.
int BetterRandomInt(int min, int max);
constexpr bool Between(float value, float a, float b) {
    return a <= value && value <= b;
}
/// 0, 1, ..., count - 1.
std::vector<int> createNumberList(int count);
/// On the Catmull-Rom spline from p1 (t = 0) to p2 (t = 1).
Vec2 GetSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

} // namespace Mathf2
