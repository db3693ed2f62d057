#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// An item that can force the colliders of its own areas off.
class IAreaColliderBlocker {
public:
    virtual ~IAreaColliderBlocker() = default;
    virtual void ForceToSetAreaColliderState(bool bDisplayState) = 0;
};

/// A slot in which items vanish, with all that they carry. They become orphans, and turn up at home another time.
class ActionAreaDestroy : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaDestroy>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;
    bool IsSlotTaken() const override { return false; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    virtual bool ContainsNonDestroyables(Ref<ItemDraggable> parent) const;

private:
    void RecordDestroyingObject(Ref<ItemDraggable> item);
};
