#pragma once

#include "core/areas/links/ActionAreaLink.h"

/// Past the top or the bottom of the screen, it passes what is let go there on to its floor. Water that runs down to
/// the floor's bottom is drawn on down to the screen's: what is let go below the floor there goes into that water.
class ActionAreaFloorEdge : public ActionAreaLink {
public:
    static void Describe(Type<ActionAreaFloorEdge>& type);

    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

private:
    /// The point on the floor's bottom straight above the item, when it is below the floor.
    std::optional<Vec2> UnderFloorPoint(Ref<ItemDraggable> item) const;
};
