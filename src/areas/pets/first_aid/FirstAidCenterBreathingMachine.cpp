/*
 * Runs the machine's screen, sounds and drawing order from the drag of its head. Pulling the head
 * switches the screen and the running sound on; letting go switches them off and sends the head
 * back by a tween, which plays the reset sound when it arrives. Initialize notes the head's
 * resting parent and local position, which the way home depends on. The two drag handlers work as
 * a pair, since each undoes the order change of the other.
 */
#include "areas/pets/first_aid/FirstAidCenterBreathingMachine.h"

#include "areas/pets/first_aid/FirstAidCenterDraggableTarget.h"
#include "common/drag/QZDrag2D.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/touch/ObjectTappable.h"
#include "engine/drawing/Renderer.h"
#include "engine/tweens/Tweens.h"

namespace {

/// How far above the machine the pulled head and its rope are drawn.
constexpr int HeldOrderRise = 2;

} // namespace

void FirstAidCenterBreathingMachine::Describe(Type<FirstAidCenterBreathingMachine>& type) {
    type.Base<ItemDraggable>()
        .Required("screen", &FirstAidCenterBreathingMachine::screen)
        .Required("dragTarget", &FirstAidCenterBreathingMachine::dragTarget)
        .Required("head", &FirstAidCenterBreathingMachine::head)
        .Required("headSvgRenderer", &FirstAidCenterBreathingMachine::headSvgRenderer)
        .Required("ropeRenderer", &FirstAidCenterBreathingMachine::ropeRenderer)
        .Required("turnOnSound", &FirstAidCenterBreathingMachine::turnOnSound)
        .Required("runningSound", &FirstAidCenterBreathingMachine::runningSound)
        .Required("turnOffSound", &FirstAidCenterBreathingMachine::turnOffSound)
        .Required("headResetSound", &FirstAidCenterBreathingMachine::headResetSound);
}

void FirstAidCenterBreathingMachine::Initialize() {
    ItemDraggable::Initialize();
    dragTarget->OnItemDragStart.Bind(this, &FirstAidCenterBreathingMachine::OnHeadDragStart);
    dragTarget->OnItemDragEnd.Bind(this, &FirstAidCenterBreathingMachine::OnHeadDragEnd);
    // Parent and place are noted while the head is at rest, before any pull can move it.
    headParent = head->Parent();
    headPosition = head->LocalPosition();
    screen->SetActive(false);
}

void FirstAidCenterBreathingMachine::SetDragPlane(Ref<QZPlane> dragPlane) {
    ItemDraggable::SetDragPlane(dragPlane);
    // The head is dragged by a target of its own, so the machine's drag plane has to be passed on
    // to it; the camera below is passed on for the same reason.
    dragTarget->Drag()->DragAreaController().fallbackPlane = dragPlane;
}

void FirstAidCenterBreathingMachine::SetDragCamera(Ref<Camera> cam) {
    ItemDraggable::SetDragCamera(cam);
    dragTarget->Drag()->GetSettings().raycastCamera = cam;
}

bool FirstAidCenterBreathingMachine::IsScreenOn() const {
    return screen->IsActiveSelf();
}

void FirstAidCenterBreathingMachine::RaiseOrders(int by) {
    // The change is relative: head and rope both shift by the same amount and keep their order to
    // each other. A head at 5 goes to 7 when pulled and returns to 5 when let go.
    for (const Ref<Renderer>& renderer : {headSvgRenderer, ropeRenderer}) renderer->SetOrder(renderer->Order() + by);
}

void FirstAidCenterBreathingMachine::OnHeadDragStart() {
    // A head caught on its way home must stop its tween, or the tween would go on pulling it away
    // from the finger.
    moveBackTween.Kill();
    RaiseOrders(HeldOrderRise);
    screen->SetActive(true);
    // The sounds of the last release are cut off, so that quick pulls do not pile them up.
    turningOff.StopAsItem();
    headReset.StopAsItem();
    turningOn.PlayAsItem(turnOnSound, screen);
    running.PlayAsItem(runningSound, Self());
}

void FirstAidCenterBreathingMachine::OnHeadDragEnd() {
    moveBackTween.Kill();
    RaiseOrders(-HeldOrderRise);
    screen->SetActive(false);
    // Both ends of the way in the world: the head may still hang in the front plane at this moment.
    const Vec2 home = headParent ? headParent->LocalToWorld(Vec2(headPosition)) : Vec2(headPosition);
    // The time comes from the world distance between the head and its home, while the tween itself
    // runs in local space to the noted resting place. Without a parent the local place is already
    // a world place.
    const float seconds = ItemTweener::GetMoveTime(Vec2(head->Position()), home);
    moveBackTween = Tweens::Move(head, headPosition, seconds, Space::Local)
                        .SetOwner(this)
                        .OnComplete({this, &FirstAidCenterBreathingMachine::OnHeadReset});
    turningOn.StopAsItem();
    running.StopAsItem();
    turningOff.PlayAsItem(turnOffSound, screen);
}

void FirstAidCenterBreathingMachine::OnHeadReset() {
    headReset.PlayAsItem(headResetSound, head);
}

void FirstAidCenterBreathingMachine::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // The tappable is optional: a head without one is left as it is. Unwrapping turns it on again.
    if (const auto tappable = head->Get<ObjectTappable>()) tappable->SetActive(!wrapped);
}

void FirstAidCenterBreathingMachine::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    // The tween moves the head and calls back into this machine, so it must not outlive it.
    moveBackTween.Kill();
}
