#pragma once

#include "areas/street/new_year/StreetDumplingFood.h"

class ActionAreaAttachSlot;

/// A round of dough. It carries either a portion of stuffing, and is then a dumpling, or another wrapper on top.
class StreetDumplingWrapper : public StreetDumplingFood {
public:
    static void Describe(Type<StreetDumplingWrapper>& type);

    bool IsStacked() const { return isStacked; }

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    bool IsSlotTaken(const Ref<ActionAreaAttachSlot>& slot) const;

    Ref<ActionAreaAttachSlot> wrapperSlot;
    bool isStacked = false;
};
