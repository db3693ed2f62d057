/*
 * Keeps an ice cream ball's syrup picture and the tilt of the slot on it, and carries both through
 * saving. The flavour lives in currentFlavor, but the live angle lives in slotRotateParent;
 * savedSlotAngle is only its copy for the record. Both ways of setting the angle end in
 * ClampRotation, which keeps it within the limit.
 */
#include "areas/pets/ice_cream/CafeIcecreamBall.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "shell/game/loading/OddmereLoader.h"

void CafeIcecreamBall::Describe(Type<CafeIcecreamBall>& type) {
    type.Base<ItemConsumable>()
        .Record("QZ.Oddmere.Pets.CafeIcecreamBallSaveData")
        .Saved("Flavor", &CafeIcecreamBall::currentFlavor)
        .Saved("SlotAngle", &CafeIcecreamBall::savedSlotAngle)
        .Optional("currentFlavor", &CafeIcecreamBall::currentFlavor)
        .Required("syrupRender", &CafeIcecreamBall::syrupRender)
        .Required("syrupAssets", &CafeIcecreamBall::syrupAssets)
        .Required("slotRotateParent", &CafeIcecreamBall::slotRotateParent)
        .Optional("slotRotateAngleLimit", &CafeIcecreamBall::slotRotateAngleLimit)
        .Derived("myTrigger", &CafeIcecreamBall::myTrigger);
}

void CafeIcecreamAddOnFruit::Describe(Type<CafeIcecreamAddOnFruit>& type) {
    type.Base<ItemConsumable>();
}

void CafeIcecreamBall::Initialize() {
    ItemConsumable::Initialize();
    if (!myTrigger) myTrigger = GetInChildren<OddmereTrigger>(Inactive::Include);
    myTrigger->SetHolder(this);
    SetFlavorVisual(currentFlavor);
}

void CafeIcecreamBall::ToggleObject(ObjectState state, bool withChildren) {
    ItemConsumable::ToggleObject(state, withChildren);
    // May be called before Initialize has found the trigger. An object that is merely inactive
    // keeps its collider; only the hiding state switches it off.
    if (myTrigger) myTrigger->ToggleCollider(state != ObjectState::InActiveAndHiding);
}

void CafeIcecreamBall::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // The slot turns towards the new item before the base class handles the attachment. During
    // loading it does not, so a restored item cannot replace the saved angle.
    if (!OddmereLoader::IsLoading()) SetSlotRotation(item->Self()->Position());
    ItemConsumable::OnItemAttachedToOwnedArea(area, item);
}

void CafeIcecreamBall::SetFlavor(SyrupFlavor flavor) {
    currentFlavor = flavor;
    SetFlavorVisual(flavor);
}

// The flavour's number is the index into syrupAssets, so the pictures must follow the order of the
// enum. A flavour without a picture clears the syrup.
void CafeIcecreamBall::SetFlavorVisual(SyrupFlavor flavor) {
    const int index = int(flavor);
    syrupRender->SetPicture(HasIndex(syrupAssets, index) ? syrupAssets[index] : Picture());
}

void CafeIcecreamBall::SetSlotRotation(float angle) {
    slotRotateParent->SetLocalEuler({0, 0, angle});
    ClampRotation();
}

void CafeIcecreamBall::SetSlotRotation(Vec3 lookAtPosition) {
    const Vec2 way = Vec2(lookAtPosition - slotRotateParent->Position());
    // An item exactly at the pivot gives no direction, so the slot keeps its angle.
    if (way == Vec2(0)) return;
    slotRotateParent->SetEuler({0, 0, SignedAngle({0, 1}, way)});
    ClampRotation();
}

// Folds the angle into -180 to 180 before clamping to half the limit on either side. With a limit
// of 60, 350 becomes -10 and stays, while 300 becomes -60 and ends at -30; unfolded, 350 would be
// clamped to 30.
void CafeIcecreamBall::ClampRotation() {
    const Vec3 euler = slotRotateParent->LocalEuler();
    float angle = Repeat(euler.z, 360);
    if (angle > 180) angle -= 360;
    angle = Clamp(angle, -slotRotateAngleLimit / 2, slotRotateAngleLimit / 2);
    slotRotateParent->SetLocalEuler({euler.x, euler.y, angle});
}

float CafeIcecreamBall::SlotAngle() const {
    return slotRotateParent->LocalEuler().z;
}

void CafeIcecreamBall::ApplySaveData(std::shared_ptr<SaveData> data) {
    // Has to be asked before `data` is moved away in the next call.
    const bool isOwn = IsOwnRecord(data);
    ItemConsumable::ApplySaveData(std::move(data));
    if (!isOwn) return;
    SetFlavorVisual(currentFlavor);
    SetSlotRotation(savedSlotAngle);
}

std::shared_ptr<SaveData> CafeIcecreamBall::GetSaveData() {
    // The copy is refreshed just before the base class builds the record, or the record would hold
    // an old angle.
    savedSlotAngle = SlotAngle();
    return ItemConsumable::GetSaveData();
}
