#pragma once

#include "core/areas/ActionArea.h"

NAMED_ENUM(ActionAreaLinkRepositionMode, None, ToEdge, ToInside, ToInsideRandom);
NAMED_ENUM(ActionAreaLinkRepositionAlignment, Bottom, Top, Left, Right);

/// How a link moves the drop point within its own zone.
struct ActionAreaLinkRepositionSettings {
    static void Describe(Type<ActionAreaLinkRepositionSettings>& type);

    ActionAreaLinkRepositionMode repositionMode = ActionAreaLinkRepositionMode::None;
    ActionAreaLinkRepositionAlignment repositionAlignment = ActionAreaLinkRepositionAlignment::Bottom;
};

/// Where a link sends the items of some sizes.
struct ActionAreaLinkCategory {
    static void Describe(Type<ActionAreaLinkCategory>& type);

    bool IsItemSizeInCategory(ItemDraggableSize size) const { return HasFlag(itemCategory, size); }

    ItemDraggableSize itemCategory{};
    Ref<ActionArea> linkedArea;
    /// The link's own settings when absent.
    std::optional<ActionAreaLinkRepositionSettings> repositionSettings;
};

/// A catch zone that passes a dropped item on to another area, or by its size to one of several.
/// Its own filters are not asked.
class ActionAreaLink : public ActionArea {
public:
    static void Describe(Type<ActionAreaLink>& type);

    /// The linked areas decide about wrapped things.
    ActionAreaLink() { allowWrappedItem = true; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

    /// Where it passes what is dropped on it, unless it sends items by their size.
    Ref<ActionArea> LinkedArea() const { return linkedArea; }

    Event<> OnLinkTriggered;

protected:
    virtual bool TriggerActionOnArea(Ref<ActionArea> area, Ref<ItemDraggable> item, bool useTween,
                                     std::optional<Vec2> desiredPosition);
    virtual std::optional<Vec2> GetLinkTargetPosition(Vec2 itemPosition, ActionAreaLinkRepositionSettings settings);

    bool IsMultiLinking() const { return !linkedAreaCategories.empty(); }
    ActionAreaLinkRepositionSettings RepositionSettings() const { return {repositionMode, repositionAlignment}; }

    Ref<ActionArea> linkedArea;

private:
    /// The areas to try for the item, in order, the fallback area last.
    std::vector<ActionAreaLinkCategory> TargetsFor(Ref<ItemDraggable> item) const;
    Vec2 GetDesiredPositionToEdge(Vec2 position, ActionAreaLinkRepositionAlignment alignment) const;

    ActionAreaLinkRepositionMode repositionMode = ActionAreaLinkRepositionMode::None;
    ActionAreaLinkRepositionAlignment repositionAlignment = ActionAreaLinkRepositionAlignment::Bottom;
    std::vector<ActionAreaLinkCategory> linkedAreaCategories;
};
