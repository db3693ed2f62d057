/*
 * Helpers for interpolation, movement, angles and rotations. Angles come in and go out as degrees
 * and are radians only around the trigonometric calls. The wrapping rests on Repeat: DeltaAngle
 * applies it to a difference, and LerpAngle follows the resulting turn. No state is kept here;
 * SmoothDamp leaves its velocity with the caller.
 */
#include "engine/base/Math.h"

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V> V StepTowards(V from, V to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters for a negative step, where equal points would divide by zero. From
    // 2 to 10 with a step of 3 this gives 2 + 8 * (3 / 8) = 5.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class V> V UnitOrZero(V vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : V{0};
}

float WrappedDegrees(double radians) {
    // Rounding hides the noise that would turn an angle of 0 into 359.99997.
    const double degrees = std::round(radians * (180 / 3.14159265358979323846) * 1e4) / 1e4;
    // Adding 0.0 turns a negative zero into a plain one; -90 becomes 270.
    return float(degrees < 0 ? degrees + 360 : degrees + 0.0);
}

} // namespace

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 center = matrix * Vec4(Center(), 0, 1);
    // The absolute columns give the half size of the box around the turned corners: extents of (2,
    // 1) turned by 90 degrees become (1, 2).
    const Vec2 extents = glm::abs(Vec2(matrix[0])) * Extents().x + glm::abs(Vec2(matrix[1])) * Extents().y;
    return {center - extents, center + extents};
}

Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; its floor near zero is 1e-12.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, which is outside the range, so
    // that becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on its way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the difference of 340 becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    // This is the exact solution for a critically damped spring, so the path does not depend on
    // how the time is cut into steps, apart from rounding.
    const float push = (velocity + stiffness * (from - to)) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    return to + (from - to + push) * decay;
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * DegreesPerRadian;
}

Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    const float squaredLength = glm::dot(along, along);
    return squaredLength == 0 ? start : start + along * Clamp01(glm::dot(point - start, along) / squaredLength);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * RadiansPerDegree;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (radians.x == 0 && radians.y == 0) return roll;
    // The rightmost factor acts first. ToEuler takes the matrix apart in this same order, so the
    // two must change together.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double pitchSine = std::clamp(-m[2][1], -1.0, 1.0);
    const float x = WrappedDegrees(std::asin(pitchSine));
    // Looking straight up or down, y and z turn about the same axis and cannot be told apart, so
    // the whole turn goes to y.
    if (std::abs(pitchSine) > 0.9999999) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}
