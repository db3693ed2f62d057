/*
 * Declares a saveable scene object whose flight state sits in one flag, isFly, next to the item it
 * keeps as its pilot; other code reads the two through IsFlying and Pilot. The private handlers
 * come in two groups: three take the seat area together with an item, and two take the drag. Both
 * tweens and the pending routine are members, so motion started in one method can be reached from
 * another.
 */
#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

// Only Ref handles to these types appear below, so forward declarations are enough; code that
// calls into them needs their own headers.
class ActionAreaAnimalHandSlot;
class ActionAreaAttach;
class Collider;
class ItemDraggable;
class QZDrag;
class QZDrag2D;
class StreetStreet1CarAttachArea;

/// The beach's plane. A character put into its seat flies it up into the sky, where it bobs and can be dragged about
/// with the camera following; taken out, the plane flies back to its stop and lands.
class BeachFlyPlane : public SaveableObjectStatic {
public:
    static void Describe(Type<BeachFlyPlane>& type);

    static constexpr float WAVE_CYCLE = 0.3f;
    static constexpr float WAVE_LENGTH = 0.2f;
    static constexpr float WAVE_HEIGHT = 0.1f;

    void Initialize() override;
    void Reset() override;
    void OnFrame() override;

    void SetDragState(bool bCanDrag);
    // These helpers are static and get no plane, so the item or hand slot to act on must be passed
    // in.
    static void ReleaseAnimalHandItem(Ref<SaveableObject> item);
    static void RestoreAnimalHand(Ref<SaveableObject> item);
    static void RestoreHand(Ref<ActionAreaAnimalHandSlot> handSlot);
    static void SetAnimalFaceState(Ref<ItemDraggable> item, bool bHappy);

    bool IsFlying() const { return isFly; }
    // Empty until an item has been stored, so test it before use.
    Ref<ItemDraggable> Pilot() const { return currentAttachItem; }

    void OnDestroyed() override;

private:
    void OnSeatItemAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnSeatItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnSeatItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnTakenOff();
    void CheckSeatAfterSetUp();
    Routine FlyBack(float moveTime);
    void OnLanded();
    void OnPlaneDragStart(Ref<QZDrag> drag);
    void OnPlaneDragEnd(Ref<QZDrag> drag);
    Ref<Object> StopPoint();
    Ref<Object> FlyPoint();

    Ref<StreetStreet1CarAttachArea> animalAttachArea;
    Ref<Object> originalPosition;
    Ref<Object> flyPosition;
    Ref<Object> thePlane;

    Ref<Object> myTransform;
    Vec3 offsetVector{0};
    bool isFly = false;
    Ref<QZDrag2D> currentDrag;
    Ref<ItemDraggable> currentAttachItem;
    Ref<Collider> currentDragCollider;
    Tween move;
    Tween grow;
    Pending flyBack;
};
