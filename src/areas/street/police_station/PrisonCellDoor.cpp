/*
 * Keeps a door and the lock on its hook in step. The hook's events add and remove the listener for
 * the end of unlocking, and that event opens the door. In the other direction, shutting the door
 * tells the hung lock to lock. Whether the door is locked is not stored but asked of the lock each
 * time.
 */
#include "areas/street/police_station/PrisonCellDoor.h"

#include "areas/street/police_station/ItemPrisonLock.h"
#include "content/props/helpers/DoorMechanism.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/scenes/LocalSceneManager.h"

void PrisonCellDoor::Describe(Type<PrisonCellDoor>& type) {
    type.Base<Component>()
        .Derived("door", &PrisonCellDoor::door)
        .Required("hook", &PrisonCellDoor::hook)
        .Action("TryToggle", &PrisonCellDoor::TryToggle)
        .Raises("OnRattle", &PrisonCellDoor::OnRattle);
}

void PrisonCellDoor::Initialize() {
    hook->OnItemAttached.Bind(this, &PrisonCellDoor::OnLockHung);
    hook->OnItemDetached.Bind(this, &PrisonCellDoor::OnLockTaken);
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &PrisonCellDoor::OnSceneInitialized);
}

Ref<ItemPrisonLock> PrisonCellDoor::HungLock() const {
    const Ref<ItemDraggable> item = hook->FirstItem();
    // Null when the hook is empty or holds an item of another kind; callers treat both as no lock.
    return item ? item.As<ItemPrisonLock>() : nullptr;
}

bool PrisonCellDoor::IsLocked() const {
    const Ref<ItemPrisonLock> lock = HungLock();
    return lock && !lock->IsUnlocked();
}

// The starting position waits until the scene is initialized, so that a lock already on the hook
// counts. An empty hook gives an open door.
void PrisonCellDoor::OnSceneInitialized() {
    if (const Ref<ItemPrisonLock> lock = HungLock()) lock->onUnlockFinished.Bind(this, &PrisonCellDoor::OnUnlocked);
    door->SetOpenAtOnce(!IsLocked());
}

void PrisonCellDoor::TryToggle() {
    if (door->IsAnimating()) return;
    if (!door->IsOpen()) {
        // A lock still playing its opening counts as locked, so a tap then only rattles.
        if (IsLocked()) return OnRattle.Raise();
        return door->ToggleDoor(true);
    }
    door->ToggleDoor(false);
    if (const Ref<ItemPrisonLock> lock = HungLock()) lock->Lock();
}

void PrisonCellDoor::OnLockHung(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto lock = item.As<ItemPrisonLock>()) lock->onUnlockFinished.Bind(this, &PrisonCellDoor::OnUnlocked);
}

void PrisonCellDoor::OnLockTaken(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // Without this, a lock carried elsewhere would still open this door when its key turns.
    if (const auto lock = item.As<ItemPrisonLock>()) lock->onUnlockFinished.Remove(this, &PrisonCellDoor::OnUnlocked);
}

void PrisonCellDoor::OnUnlocked() {
    // The lock can also be opened while the door stands open, and then there is nothing to do.
    if (!door->IsOpen()) door->ToggleDoor(true, true);
}
