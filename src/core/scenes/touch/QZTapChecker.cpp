/*
 * Recognises a tap by comparing where and when a finger went down with where and when the receiver
 * reports its release. Setup connects the handlers, on the first frame or by an explicit call, and
 * one finger is followed at a time.
 */
#include "core/scenes/touch/QZTapChecker.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"

void QZTapChecker::Describe(Type<QZTapChecker>& type) {
    type.Base<Component>()
        .Optional("setupOnStart", &QZTapChecker::setupOnStart)
        .Optional("receiver", &QZTapChecker::receiver)
        .Optional("checkTapDistance", &QZTapChecker::checkTapDistance)
        .Optional("checkTapTime", &QZTapChecker::checkTapTime)
        .Raises("OnTap", &QZTapChecker::OnTap);
}

void QZTapChecker::OnFirstFrame() {
    if (setupOnStart) Setup();
}

void QZTapChecker::Setup() {
    if (std::exchange(initialized, true)) return;
    if (!receiver) receiver = GetInChildren<QZRaycastReceiver>(Inactive::Include);
    if (!receiver) {
        Log::Error("QZTapChecker: no QZRaycastReceiver found under {}", Self()->Name());
        return;
    }
    receiver->OnTouch.Add(this, &QZTapChecker::HandleTouch);
    receiver->OnRelease.Add(this, &QZTapChecker::HandleRelease);
    QZInput::Instance()->OnTouchUp.Add(this, &QZTapChecker::HandleTouchUp);
}

void QZTapChecker::HandleTouch(const QZRaycastHit& hit) {
    // A finger already marked as released may be replaced. Without that, a touch whose release
    // does not reach the receiver would block later ones.
    if (fingerId && !released) return;
    released = false;
    fingerId = hit.touch->fingerId;
    startPosition = hit.worldPosition;
    startTouchTime = Time::PreciseNow();
}

void QZTapChecker::HandleRelease(const QZRaycastHit& hit) {
    if (fingerId != hit.touch->fingerId) return;
    // The finger is cleared before the checks, so a touch that fails them also makes room for the
    // next.
    const TapInfo tap{*std::exchange(fingerId, std::nullopt)};
    const bool isQuick = float(Time::PreciseNow() - startTouchTime) < checkTapTime;
    // With both limits at 0.3, a touch of 0.2 seconds that ends 0.1 units away is a tap, and one
    // of 0.5 seconds is not.
    if (isQuick && !hit.touch->hasPanned && glm::distance(startPosition, Vec2(hit.worldPosition)) < checkTapDistance)
        OnTap.Raise(tap);
}

// The receiver may hear of the release after this does, so the finger is only marked.
void QZTapChecker::HandleTouchUp(Ref<QZTouch> touch) {
    if (fingerId == touch->fingerId) released = true;
}
