/*
 * Flies a plane while something sits in its seat. An item in position starts the move and scale
 * tweens, and when the scaling ends the plane can be dragged and begins to bob in OnFrame.
 * Detaching the item stops dragging and starts a routine that brings the plane back to its stop
 * point at full size. Animals have their hands emptied and closed for the flight and opened again
 * afterwards. The seat's events drive all this, with isFly governing the bobbing and
 * currentAttachItem giving the camera its target during a drag.
 */
#include "areas/holiday/sea/BeachFlyPlane.h"

#include "areas/street/street/StreetStreet1CarAttachArea.h"
#include "common/drag/QZDrag2D.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/ObjectSorter.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float CheckSeatSeconds = 0.1f;
constexpr float TakeOffMoveSeconds = 0.9f;
constexpr float TakeOffScaleSeconds = 1;
constexpr float FlyingScale = 0.5f;
constexpr float SadFaceSeconds = 0.5f;

void EmptyAndClose(Ref<ActionAreaAnimalHandSlot> hand) {
    if (!hand) return;
    while (!hand->IsEmpty()) {
        // The count shows whether the redirect worked. Two items go 2, 1, 0 and the loop ends; if
        // an item cannot be moved, 2 stays 2 and the break prevents an endless loop. The hand is
        // closed in either case.
        const int before = hand->PossessedCount();
        hand->RedirectCurrentItem(hand->FirstItem());
        if (hand->PossessedCount() >= before) break;
    }
    hand->ToggleArea(ObjectState::InActive, true);
}

Ref<CameraController> SceneCamera() {
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetCameraController() : nullptr;
}

} // namespace

void BeachFlyPlane::Describe(Type<BeachFlyPlane>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("animalAttachArea", &BeachFlyPlane::animalAttachArea)
        .Optional("originalPosition", &BeachFlyPlane::originalPosition)
        .Optional("flyPosition", &BeachFlyPlane::flyPosition)
        .Required("thePlane", &BeachFlyPlane::thePlane);
}

void BeachFlyPlane::Initialize() {
    SaveableObjectStatic::Initialize();
    animalAttachArea->OnItemAttached.Bind(this, &BeachFlyPlane::OnSeatItemAttached);
    animalAttachArea->OnItemInPosition.Bind(this, &BeachFlyPlane::OnSeatItemInPosition);
    animalAttachArea->OnItemDetached.Bind(this, &BeachFlyPlane::OnSeatItemDetached);

    // The child object thePlane is what flies, while the object that owns this component stays
    // behind as the fixed reference.
    myTransform = thePlane;
    currentDragCollider = thePlane->Get<Collider>();
    if (currentDragCollider) currentDragCollider->SetEnabled(false);
    currentDrag = thePlane->Get<QZDrag2D>();
    if (currentDrag) {
        currentDrag->OnDragStart.Bind(this, &BeachFlyPlane::OnPlaneDragStart);
        currentDrag->OnDragEnd.Bind(this, &BeachFlyPlane::OnPlaneDragEnd);
    }
    // Dragging stays off until a take-off has finished.
    SetDragState(false);
    currentAttachItem = nullptr;
    // The check waits 0.1 seconds, so an item put into the seat during set-up is counted. It is
    // skipped for an inactive plane.
    if (Self()->IsActiveInScene()) CallAfter(CheckSeatSeconds, {this, &BeachFlyPlane::CheckSeatAfterSetUp});
}

void BeachFlyPlane::CheckSeatAfterSetUp() {
    isFly = !animalAttachArea->IsEmpty();
    if (isFly) ReleaseAnimalHandItem(animalAttachArea->FirstItem());
}

namespace {

/// A point beside the plane, under the same root, or beside the root.
Ref<Object> FindPoint(Ref<Object> root, std::string_view name) {
    if (const auto point = root->FindChild(name)) return point;
    return root->Parent() ? root->Parent()->FindChild(name) : nullptr;
}

} // namespace

Ref<Object> BeachFlyPlane::StopPoint() {
    // An assigned point is kept; otherwise the search by name runs and its result is stored. If
    // nothing is found it stays null and the next call searches again, so callers must allow for
    // null.
    if (!originalPosition) originalPosition = FindPoint(Self(), "StopAttachPosition");
    return originalPosition;
}

Ref<Object> BeachFlyPlane::FlyPoint() {
    if (!flyPosition) flyPosition = FindPoint(Self(), "FlyAttachPosition");
    return flyPosition;
}

void BeachFlyPlane::SetDragState(bool bCanDrag) {
    if (currentDrag) {
        // The drag setting and the collider change together, and a drag in progress is ended when
        // dragging is forbidden.
        currentDrag->GetSettings().autoStartStop = bCanDrag;
        if (currentDragCollider) currentDragCollider->SetEnabled(bCanDrag);
        if (!bCanDrag && currentDrag->IsDragging()) currentDrag->ForceStopDragging();
    }
    // The sorting is done even without a drag component, at the place of the flying part if it is
    // known.
    ObjectSorter::SortInArea(this, myTransform ? myTransform->Position() : Self()->Position());
}

void BeachFlyPlane::OnSeatItemAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    // Stops a return flight still under way, so that it does not carry the plane off while the new
    // passenger settles.
    Tweens::Kill(thePlane);
}

void BeachFlyPlane::OnSeatItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // A return routine may still be waiting for its next frame. Left running, it would kill the
    // take-off tweens started below.
    flyBack.Cancel();
    Tweens::Kill(thePlane);
    if (const auto point = FlyPoint()) move = Tweens::Move(thePlane, point->Position(), TakeOffMoveSeconds);
    // The scaling takes 1 second and the move 0.9, so the end of the longer one marks the take-off
    // as complete.
    grow = Tweens::Scale(thePlane, FlyingScale, TakeOffScaleSeconds).OnComplete({this, &BeachFlyPlane::OnTakenOff});
    ReleaseAnimalHandItem(item);
    currentAttachItem = item;
    SetAnimalFaceState(item, true);
}

void BeachFlyPlane::OnTakenOff() {
    SetDragState(true);
    // Bobbing starts only now, because OnFrame also writes the position and would disturb the
    // take-off move.
    isFly = true;
}

void BeachFlyPlane::OnSeatItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    const auto stop = StopPoint();
    // Measured from the plane's own root, not from where the plane has flown to.
    const float moveTime = stop ? glm::distance(Vec2(stop->Position()), Vec2(Self()->Position())) : 0.f;
    flyBack.Cancel();
    if (Self()->IsActiveInScene()) flyBack = StartRoutine(FlyBack(moveTime));
    SetAnimalFaceState(item, false);
    SetDragState(false);
    RestoreAnimalHand(item);
    if (const auto camera = SceneCamera()) camera->RemoveDynamicTarget(item);
    // Cleared last, because OnPlaneDragEnd needs it and SetDragState above can force a drag to
    // end. The camera target is removed through item, which does not depend on this field.
    currentAttachItem = nullptr;
}

// The move time in seconds equals the distance in units: a stop point 3 units from the root gives
// 3 seconds. Without a stop point it is 0.
Routine BeachFlyPlane::FlyBack(float moveTime) {
    // The seat is read one frame after the detach, so that an item which took the place in the
    // meantime is seen.
    co_await NextFrame{};
    isFly = !animalAttachArea->IsEmpty();
    // Any take-off tweens still running would pull against the return flight.
    Tweens::Kill(thePlane);
    const auto stop = StopPoint();
    if (stop) move = Tweens::Move(thePlane, stop->Position(), moveTime).OnComplete({this, &BeachFlyPlane::OnLanded});
    grow = Tweens::Scale(thePlane, 1.f, moveTime);
    // With no move to wait for, the landing step is called directly so that the plane is still
    // sorted.
    if (!stop) OnLanded();
}

void BeachFlyPlane::OnLanded() {
    ObjectSorter::SortInArea(this, thePlane->Position());
}

void BeachFlyPlane::OnPlaneDragStart(Ref<QZDrag>) {
    // Dragging an empty plane leaves the camera alone.
    if (!currentAttachItem) return;
    if (const auto camera = SceneCamera()) camera->AddDynamicTarget(currentAttachItem);
}

void BeachFlyPlane::OnPlaneDragEnd(Ref<QZDrag>) {
    if (!currentAttachItem) return;
    if (const auto camera = SceneCamera()) camera->RemoveDynamicTarget(currentAttachItem);
}

void BeachFlyPlane::OnFrame() {
    if (!isFly || !myTransform) return;
    const Vec3 position = myTransform->Position();
    // The wave depends on the horizontal position as well as on time, so dragging the plane
    // sideways also shifts its phase.
    offsetVector.y = WAVE_HEIGHT * std::sin(position.x / WAVE_LENGTH - Time::Now() / WAVE_CYCLE);
    // The frame time is fixed, so it is its own smoothed value.
    const float most = Time::Delta();
    const float rise = std::clamp(offsetVector.y, -most, most);
    // The clamped rise is a step added to the present height, not a height itself. With a frame
    // time of 0.02 the plane moves at most 0.02 up or down in one frame.
    myTransform->SetPosition(position + Vec3(0, rise, 0));
}

void BeachFlyPlane::Reset() {
    SaveableObjectStatic::Reset();
    // Only seats of the street car type are asked to stop their sound; other owned areas are
    // passed over.
    for (const Ref<ActionArea>& area : OwnedAreas())
        if (const auto seat = area.As<StreetStreet1CarAttachArea>()) seat->TryStopSound();
}

void BeachFlyPlane::OnDestroyed() {
    if (!currentDrag) return;
    // The drag component sits on another object, so its bindings to this one are taken off by
    // hand.
    currentDrag->OnDragStart.Remove(this, &BeachFlyPlane::OnPlaneDragStart);
    currentDrag->OnDragEnd.Remove(this, &BeachFlyPlane::OnPlaneDragEnd);
}

void BeachFlyPlane::ReleaseAnimalHandItem(Ref<SaveableObject> item) {
    // The seat may hold something other than an animal, which has no hands to empty.
    const auto animal = item.As<Animal>();
    if (!animal) return;
    EmptyAndClose(animal->RightHandArea());
    EmptyAndClose(animal->LeftHandArea());
}

void BeachFlyPlane::RestoreAnimalHand(Ref<SaveableObject> item) {
    const auto animal = item.As<Animal>();
    if (!animal) return;
    RestoreHand(animal->RightHandArea());
    RestoreHand(animal->LeftHandArea());
}

void BeachFlyPlane::RestoreHand(Ref<ActionAreaAnimalHandSlot> handSlot) {
    // Reopens the hand that EmptyAndClose shut; the items it held are not given back.
    if (handSlot) handSlot->ToggleArea(ObjectState::Active, true);
}

void BeachFlyPlane::SetAnimalFaceState(Ref<ItemDraggable> item, bool bHappy) {
    const auto animal = item.As<Animal>();
    if (!animal) return;
    // Happy is set in both cases and just the second argument differs: 0 when seated and 0.5 on
    // leaving.
    animal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy, bHappy ? 0.f : SadFaceSeconds);
}
