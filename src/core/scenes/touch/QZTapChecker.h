#pragma once

#include "engine/objects/Component.h"

class QZRaycastReceiver;
struct QZRaycastHit;
struct QZTouch;

struct TapInfo {
    int FingerID = 0;
};

/// Turns a short touch that stays in its place into a tap.
class QZTapChecker : public Component {
public:
    static void Describe(Type<QZTapChecker>& type);

    /// Only the first call acts.
    void Setup();
    float CheckTapDistance() const { return checkTapDistance; }

    void OnFirstFrame() override;

    Event<TapInfo> OnTap;

private:
    void HandleTouch(const QZRaycastHit& hit);
    void HandleRelease(const QZRaycastHit& hit);
    void HandleTouchUp(Ref<QZTouch> touch);

    bool setupOnStart = true;
    Ref<QZRaycastReceiver> receiver;
    /// World units.
    float checkTapDistance = 0.3f;
    float checkTapTime = 0.3f;

    bool initialized = false;
    std::optional<int> fingerId;
    Vec2 startPosition{0};
    double startTouchTime = 0;
    bool released = false;
};
