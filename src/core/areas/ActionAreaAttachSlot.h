#pragma once

#include "common/sound/SoundInfo.h"
#include "core/areas/ActionAreaAttach.h"

/// A holding area for one thing at one point: a seat, a hook, a bed.
class ActionAreaAttachSlot : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaAttachSlot>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;
    virtual bool IsSlotTaken() const;
    Vec2 LandingPoint(Ref<ItemDraggable> item) override;

    /// A character on a seat, as opposed to a thing on a hook or one lying in a bed.
    bool IsSittingDown(Ref<ItemDraggable> item) const;
    Ref<Object> SlotAttachPoint() const { return slotAttachPoint ? slotAttachPoint : Self(); }
    Ref<Object> ItemParent() const { return itemParent ? itemParent : Self(); }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

    Ref<Object> slotAttachPoint;
    Ref<Object> itemParent;
    /// The latest placement came from ForceTriggerAction.
    bool forceTrigger = false;

private:
    SoundInfo attachSound;
    SoundInfo dettachSound;
};
