#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class ItemHolidayMountainIceHockey;

/// The ring about a puck that a passing stick hits: it pushes the puck and holds nothing.
class IceHockeyStickCheckArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<IceHockeyStickCheckArea>& type);

    void OnItemHovering(Ref<ItemDraggable> item) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

private:
    Ref<ItemHolidayMountainIceHockey> parent;
};
