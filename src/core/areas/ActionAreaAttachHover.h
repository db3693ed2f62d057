#pragma once

#include "core/areas/ActionAreaAttach.h"

/// Notices what is held over it and never takes anything.
class ActionAreaAttachHover : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaAttachHover>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override { return false; }
    /// The list of items only widens the other filters: alone, it lets everything hover.
    bool CanItemTriggerHooverArea(Ref<ItemDraggable> item) override;
};
