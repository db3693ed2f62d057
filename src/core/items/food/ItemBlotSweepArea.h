#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The area of a blot. It takes nothing, and notices only the sponge and the broom hovering over it.
class ItemBlotSweepArea : public ActionAreaAttach {
public:
    static void Describe(Type<ItemBlotSweepArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
};
