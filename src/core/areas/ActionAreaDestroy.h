#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// An item that can force the colliders of its own areas off.
class IAreaColliderBlocker {
public:
    virtual ~IAreaColliderBlocker() = default;
    virtual void ForceToSetAreaColliderState(bool bDisplayState) = 0;
};

/// Reports the item and all that it carries as orphans, which turn up at home another time.
void OrphanStack(Ref<ItemDraggable> item);

/// A slot in which items vanish, with all that they carry.
class ActionAreaDestroy : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaDestroy>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool IsSlotTaken() const override { return false; }

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    virtual bool ContainsNonDestroyables(Ref<ItemDraggable> parent) const;
};
