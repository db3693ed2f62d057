/*
 * Turns the screen on request and tells the caller when that is done. ChangeOrientation answers at
 * once if the platform cannot turn or the present direction will do; otherwise it starts the
 * Change routine, which orders the turn, waits for it, lets the scheme choose the directions that
 * stay allowed and goes back to auto-rotation. A new request replaces the one under way.
 */
#include "shell/ui/device/QZBaseOrientationController.h"

#include "engine/drawing/Screen.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"

namespace {

constexpr float LongestTurnSeconds = 3;

bool IsSideways(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

// With keepsDirection, any direction of the same kind will do: a target of LandscapeLeft is met by
// LandscapeRight, but not by Portrait.
bool CanKeepRotation(ScreenOrientation target, bool keepsDirection) {
    const ScreenOrientation present = Device::Orientation();
    return target == present || (keepsDirection && IsFixed(target) && IsSideways(target) == IsSideways(present));
}

} // namespace

// Narrows the directions in allowedAtFirst to the upright or the sideways ones, and never adds one
// that was not among them.
void QZBaseOrientationSchemeBase::UpdateAutoRotationSettings(bool isLandscape, const RotationChangeExtraConfig&) {
    Device::AllowedOrientations() = {.portrait = !isLandscape && allowedAtFirst.portrait,
                                     .portraitUpsideDown = !isLandscape && allowedAtFirst.portraitUpsideDown,
                                     .landscapeLeft = isLandscape && allowedAtFirst.landscapeLeft,
                                     .landscapeRight = isLandscape && allowedAtFirst.landscapeRight};
}

void QZOrientationHelper::ChangeOrientation(ScreenOrientation target) {
    Device::IsIOS() && IsFixed(target) ? ChangeToIOSRotation(target) : Device::SetOrientation(target);
}

void QZOrientationHelper::ChangeToIOSRotation(ScreenOrientation target) {
    // iOS takes no orders: it is left with only one way to stand.
    using enum ScreenOrientation;
    Device::AllowedOrientations() = {target == Portrait, target == PortraitUpsideDown, target == LandscapeLeft,
                                     target == LandscapeRight};
    Device::SetOrientation(ScreenOrientation::AutoRotation);
}

bool QZBaseOrientationController::IsRuntimeOrientationChangeSupported() {
    return !Device::IsDesktop() && QZBaseRuntimePlatformHelper::GetTargetPlatform() != QZPlatform::BuBuGao;
}

bool QZBaseOrientationController::IsLandscape() const {
    return Screen::Width() > Screen::Height();
}

void QZBaseOrientationController::SetOrientationScheme(std::shared_ptr<QZBaseOrientationSchemeBase> scheme) {
    // A null scheme is ignored, so that Change does not lose the one it calls.
    if (scheme) currentScheme = std::move(scheme);
}

void QZBaseOrientationController::ChangeOrientationToPrevious(Callback<> onComplete, RotationChangeExtraConfig config) {
    // The target is passed by value, so ChangeOrientation can overwrite the field; calling this
    // repeatedly goes back and forth between two directions.
    ChangeOrientation(previousScreenOrientation, std::move(onComplete), config);
}

void QZBaseOrientationController::ChangeOrientation(ScreenOrientation target, Callback<> onComplete,
                                                    RotationChangeExtraConfig config) {
    previousScreenOrientation = Device::Orientation();
    // While a change is under way the present direction is not final, so it cannot be used to
    // answer early.
    if (!IsRuntimeOrientationChangeSupported() || (!change && CanKeepRotation(target, config.TryKeepCurrentDirection)))
        return onComplete();
    OnScreenOrientationWillChange.Raise(target);
    change.Cancel();
    change = RunRoutine(this, Change(target, std::move(onComplete), config));
}

Routine QZBaseOrientationController::Change(ScreenOrientation target, Callback<> onComplete,
                                            RotationChangeExtraConfig config) {
    co_await RealSeconds{config.PreRotateDelay};
    QZOrientationHelper::ChangeOrientation(target);
    // The device may not follow the order, so the wait for a fixed target gives up after this
    // time.
    const float deadline = Time::RealNow() + LongestTurnSeconds;
    while (IsFixed(target) && Device::Orientation() != target && Time::RealNow() < deadline) co_await NextFrame{};

    // Follows the direction the device really has, which after a timeout may not be the target. It
    // also replaces the single direction that ChangeToIOSRotation left allowed.
    currentScheme->UpdateAutoRotationSettings(IsSideways(Device::Orientation()), config);
    Device::SetOrientation(ScreenOrientation::AutoRotation);
    if (config.PostRotateDelay > 0) co_await RealSeconds{config.PostRotateDelay};
    // Cleared before anyone is told, so that a listener asking for another turn does not find this
    // one still under way and cancel it.
    change = {};
    OnScreenOrientationChanged.Raise(target);
    onComplete();
}
