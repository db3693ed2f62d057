#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// Where a slot puts the items of some sizes.
struct ActionAreaAttachSlotMultiPointSettings {
    static void Describe(Type<ActionAreaAttachSlotMultiPointSettings>& type);

    ItemDraggableSize acceptedItemSizes{};
    Ref<Object> slotAttachPoint;
};

/// A slot whose attach point depends on the size of the item.
class ActionAreaAttachSlotMultiPoint : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaAttachSlotMultiPoint>& type);

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    virtual Ref<Object> GetSlotAttachPoint(Ref<ItemDraggable> item) const;

private:
    std::vector<ActionAreaAttachSlotMultiPointSettings> attachPointSettings;
};
