#pragma once

#include "common/input/QZRaycastHit.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

/// Tells of one finger's touch, drag, tap and lift. Retired: wire a receiver's or a QZTapChecker's events instead.
class ObjectTapHelper : public Component, public IInitializeable {
public:
    using QZRaycastHitEvent = Event<const QZRaycastHit&>;
    using QZTouchEvent = Event<Ref<QZTouch>>;

    static void Describe(Type<ObjectTapHelper>& type);

    void Initialize() override;
    void ListenToReceiver(Ref<QZRaycastReceiver> receiver);
    void RemoveReceiver(Ref<QZRaycastReceiver> receiver);

    QZRaycastHitEvent TouchPlay;
    QZRaycastHitEvent TouchDragPlay;
    QZRaycastHitEvent TouchAndReleasePlay;
    QZTouchEvent TouchUpPlay;

private:
    void HandleOnTouch(const QZRaycastHit& hit);
    void HandleOnTouching(const QZRaycastHit& hit);
    void HandleOnTouchAndRelease(const QZRaycastHit& hit);
    void HandleOnTouchUp(Ref<QZTouch> touch);

    /// With none, the first receiver on or under its object.
    std::vector<Ref<QZRaycastReceiver>> overrideReceivers;
    /// In squared pixels and in seconds; 0 is no limit.
    float releaseMoveLimit = 0;
    float releaseTimeLimit = 0;
    /// In pixels; below 0 there is no drag event.
    float dragDistance = -1;

    bool initialized = false;
    std::optional<int> touchID, touchUpID;
    float touchTime = 0;
    Vec2 touchPosition{0};
    bool dragTriggered = false;
};
