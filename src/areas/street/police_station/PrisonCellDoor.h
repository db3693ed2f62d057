#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionAreaAttach;
class ActionAreaAttachSlot;
class DoorMechanism;
class ItemDraggable;
class ItemPrisonLock;

/// The barred door of the cell. Shutting it locks the padlock that hangs on it, a locked padlock keeps it shut, and
/// the padlock's key opens both. It stands open whenever its padlock is open, and also where it has none.
class PrisonCellDoor : public Component, public IInitializeable {
public:
    static void Describe(Type<PrisonCellDoor>& type);

    void Initialize() override;
    /// A tap on the door: it opens or shuts, unless it is locked.
    void TryToggle();
    bool IsLocked() const;
    Ref<ItemPrisonLock> HungLock() const;

    /// A tap on a locked door.
    Event<> OnRattle;

private:
    void OnSceneInitialized();
    void OnLockHung(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnLockTaken(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnUnlocked();

    Ref<DoorMechanism> door;
    Ref<ActionAreaAttachSlot> hook;
};
