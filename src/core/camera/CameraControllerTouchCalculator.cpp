/*
 * Turns a finger's travel in pixels into centimetres and into one of four directions. The distance
 * test goes through the screen's dpi, so the same finger movement counts alike on coarse and dense
 * screens.
 */
#include "core/camera/CameraControllerTouchCalculator.h"

#include "engine/device/Device.h"

namespace {

constexpr float MinDistanceInCentimeters = 0.2f;
constexpr float InchesToCentimeters = 2.54f;
constexpr float DefaultDpi = 160;

} // namespace

float CameraControllerTouchCalculator::ScreenPixelsPerCm() {
    // A device that reports no dpi counts as 160, about 63 pixels per centimetre, so the minimum
    // distance is then about 12.6 pixels.
    const float dpi = Device::Profile().dpi;
    return (dpi > 0 ? dpi : DefaultDpi) / InchesToCentimeters;
}

bool CameraControllerTouchCalculator::AssertMinTouchDistance(float pixels) {
    return ScreenDistanceToCm(pixels) >= MinDistanceInCentimeters;
}

CameraControllerDirection CameraControllerTouchCalculator::GetTouchDirection(Vec2 start, Vec2 last) {
    const Vec2 move = last - start;
    // Flips the counterclockwise angle: a move of (0, 1) is at 90 degrees, becomes 270 and gives
    // Up.
    return GetDirection(360 - Repeat(std::atan2(move.y, move.x) * DegreesPerRadian, 360));
}

CameraControllerDirection CameraControllerTouchCalculator::GetDirection(float angle) {
    const auto isAngleInRange = [angle](float reference, float delta) { return std::abs(angle - reference) <= delta; };
    if (isAngleInRange(270, 30)) return CameraControllerDirection::Up;
    if (isAngleInRange(90, 30)) return CameraControllerDirection::Down;
    return isAngleInRange(180, 60) ? CameraControllerDirection::Left : CameraControllerDirection::Right;
}
