#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180.f;
inline constexpr float DegreesPerRadian = 180.f / Pi;

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromHex(unsigned rgb) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Extents() const { return Size() / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& o) const { return Contains(o.min) && Contains(o.max); }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Including(const Rect& other) const { return Including(other.min).Including(other.max); }
    /// The rectangle around this one's transformed corners.
    Rect Transformed(const Mat4& matrix) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Unlike std::clamp, tolerates `low` above `high` (which authored limits can be).
template <class T> constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

template <class T> T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(Color from, Color to, float t);
template <class T> T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// Degrees anticlockwise from one direction to the other, in [-180, 180].
float SignedAngle(Vec2 from, Vec2 to);
Vec2 ClosestPointOnSegment(Vec2 point, Vec2 start, Vec2 end);

/// Degrees, applied about z, then x, then y. A positive z turns anticlockwise on screen.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
