/*
 * Follows one finger from press to lift over the receivers it listens to. HandleOnTouch claims the
 * finger and notes where and when it came down; the drag and tap handlers measure against those
 * notes. The lift comes from QZInput rather than a receiver, through a handler bound for the
 * length of the touch. Two ids are kept because a release clears `touchID` while the lift still
 * has to be matched with `touchUpID`.
 */
#include "content/props/helpers/ObjectTapHelper.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"

void ObjectTapHelper::Describe(Type<ObjectTapHelper>& type) {
    type.Base<Component>()
        .Optional("overrideReceivers", &ObjectTapHelper::overrideReceivers)
        .Optional("releaseMoveLimit", &ObjectTapHelper::releaseMoveLimit)
        .Optional("releaseTimeLimit", &ObjectTapHelper::releaseTimeLimit)
        .Optional("dragDistance", &ObjectTapHelper::dragDistance)
        .Raises("TouchPlay", &ObjectTapHelper::TouchPlay)
        .Raises("TouchDragPlay", &ObjectTapHelper::TouchDragPlay)
        .Raises("TouchAndReleasePlay", &ObjectTapHelper::TouchAndReleasePlay)
        .Raises("TouchUpPlay", &ObjectTapHelper::TouchUpPlay);
}

void ObjectTapHelper::Initialize() {
    Log::Error("{} is using DEPRICATED script ObjectTapHelper!", Self()->Name());
    // The exchange sets the flag and returns its old value, so a second call binds nothing more.
    if (std::exchange(initialized, true)) return;
    for (const auto& receiver : overrideReceivers) ListenToReceiver(receiver);
    if (overrideReceivers.empty()) ListenToReceiver(GetInChildren<QZRaycastReceiver>());
}

void ObjectTapHelper::ListenToReceiver(Ref<QZRaycastReceiver> receiver) {
    if (!receiver) return;
    receiver->OnTouch.Bind(this, &ObjectTapHelper::HandleOnTouch);
    receiver->OnTouching.Bind(this, &ObjectTapHelper::HandleOnTouching);
    receiver->OnTouchAndRelease.Bind(this, &ObjectTapHelper::HandleOnTouchAndRelease);
}

void ObjectTapHelper::RemoveReceiver(Ref<QZRaycastReceiver> receiver) {
    // Needs a receiver that is not null. Every handler this object has on these three events goes.
    for (auto* event : {&receiver->OnTouch, &receiver->OnTouching, &receiver->OnTouchAndRelease})
        event->RemoveAll(this);
}

void ObjectTapHelper::HandleOnTouch(const QZRaycastHit& hit) {
    // While one finger is held, further touches are ignored.
    if (touchID) return;
    QZInput::Instance()->OnTouchUp.Bind(this, &ObjectTapHelper::HandleOnTouchUp);
    touchID = touchUpID = hit.touch->fingerId;
    dragTriggered = false;
    touchPosition = hit.touch->touchPosition;
    touchTime = Time::Now();
    TouchPlay.Raise(hit);
}

void ObjectTapHelper::HandleOnTouching(const QZRaycastHit& hit) {
    // An empty `touchID` is unequal to any finger, so after a release this returns too.
    if (dragDistance < 0 || dragTriggered || hit.touch->fingerId != touchID) return;
    // The distance must be exceeded: with a limit of 10, a move of 10 pixels is no drag and one of
    // 11 is. Once set, the flag keeps the event to one per touch.
    dragTriggered = glm::distance(hit.touch->touchPosition, touchPosition) > dragDistance;
    if (dragTriggered) TouchDragPlay.Raise(hit);
}

void ObjectTapHelper::HandleOnTouchAndRelease(const QZRaycastHit& hit) {
    if (hit.touch->fingerId != touchID) return;
    // Cleared before the limits are tested, so a touch that fails them is over as well.
    touchID.reset();
    const Vec2 moved = hit.touch->touchPosition - touchPosition;
    const bool tooSlow = releaseTimeLimit != 0 && Time::Now() - touchTime > releaseTimeLimit;
    // The squared distance is compared, which saves a root. With a limit of 100, a move of (6, 8)
    // gives 36 + 64 = 100 and still counts as a tap.
    const bool tooFar = releaseMoveLimit != 0 && glm::dot(moved, moved) > releaseMoveLimit;
    if (!tooSlow && !tooFar) TouchAndReleasePlay.Raise(hit);
}

void ObjectTapHelper::HandleOnTouchUp(Ref<QZTouch> touch) {
    // Lifts of other fingers arrive here too and must not end this touch.
    if (touch->fingerId != touchUpID) return;
    QZInput::Instance()->OnTouchUp.Remove(this, &ObjectTapHelper::HandleOnTouchUp);
    touchID = touchUpID = std::nullopt;
    TouchUpPlay.Raise(touch);
}
