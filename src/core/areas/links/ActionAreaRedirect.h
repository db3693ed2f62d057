#pragma once

#include "core/areas/ActionArea.h"

/// Drops an item once more, at a fixed point or on a line through it.
class ActionAreaRedirect : public ActionArea {
public:
    NESTED_ENUM(Mode, ToPoint, ChangeX, ChangeY);

    static void Describe(Type<ActionAreaRedirect>& type);

    /// The area it passes things to decides about wrapped ones.
    ActionAreaRedirect() { allowWrappedItem = true; }

    /// It takes only what is let go with its feet over it.
    bool IsByFeet() const { return byFeet; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

private:
    Vec2 GetRederectPosition(Vec2 currentPosition) const;

    Ref<Object> redirectPoint;
    Mode mode = Mode::ToPoint;
    /// Takes only what is let go with its feet over it, not what merely reaches over it with its middle, as a thing
    /// let go on the floor just in front of a table's legs.
    bool byFeet = false;
};
