/*
 * Passes an item on to the first area that takes it. TargetsFor lists the candidates,
 * CanItemTriggerArea asks them and TriggerAction offers them the item in the same order. On the
 * way the drop point can be moved to an edge or into this link's own collider, by the link's
 * settings or by those of the matching category.
 */
#include "core/areas/links/ActionAreaLink.h"

#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"

void ActionAreaLinkRepositionSettings::Describe(Type<ActionAreaLinkRepositionSettings>& type) {
    type.Optional("repositionMode", &ActionAreaLinkRepositionSettings::repositionMode)
        .Optional("repositionAlignment", &ActionAreaLinkRepositionSettings::repositionAlignment);
}

void ActionAreaLinkCategory::Describe(Type<ActionAreaLinkCategory>& type) {
    type.Optional("itemCategory", &ActionAreaLinkCategory::itemCategory)
        .Optional("linkedArea", &ActionAreaLinkCategory::linkedArea)
        .Optional("repositionSettings", &ActionAreaLinkCategory::repositionSettings);
}

void ActionAreaLink::Describe(Type<ActionAreaLink>& type) {
    type.Base<ActionArea>()
        .Optional("repositionMode", &ActionAreaLink::repositionMode)
        .Optional("repositionAlignment", &ActionAreaLink::repositionAlignment)
        .Optional("linkedArea", &ActionAreaLink::linkedArea)
        .Optional("linkedAreaCategories", &ActionAreaLink::linkedAreaCategories)
        .Raises("OnLinkTriggered", &ActionAreaLink::OnLinkTriggered);
}

std::vector<ActionAreaLinkCategory> ActionAreaLink::TargetsFor(Ref<ItemDraggable> item) const {
    std::vector<ActionAreaLinkCategory> targets;
    // Sizes may overlap between categories, so one item can match several; they stay in the order
    // of the data.
    for (const ActionAreaLinkCategory& category : linkedAreaCategories)
        if (category.IsItemSizeInCategory(item->Size())) targets.push_back(category);
    // Once there are categories, linkedArea is left out, even for a size that none of them covers.
    // Matches A and B give A, B, fallback; no categories give linkedArea, fallback.
    if (!IsMultiLinking()) targets.push_back({.linkedArea = linkedArea});
    // Either area may be unset here; CanItemTriggerArea and TriggerActionOnArea pass over a null
    // one.
    targets.push_back({.linkedArea = fallbackArea});
    return targets;
}

bool ActionAreaLink::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return Forward(item, [&] {
        return std::ranges::any_of(TargetsFor(item), [&](const ActionAreaLinkCategory& target) {
            return target.linkedArea && target.linkedArea->CanItemTriggerArea(item, ignoreActiveStatus);
        });
    });
}

// The caller's desired position is not used; the point passed on comes from where the item is now.
bool ActionAreaLink::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    if (!item) return false;
    const Vec2 position = item->Self()->Position();
    // Worked out once for all targets without settings of their own, so in ToInsideRandom mode
    // they are offered the same point.
    const auto ownPoint = GetLinkTargetPosition(position, RepositionSettings());
    const auto takesItem = [&](const ActionAreaLinkCategory& target) {
        const auto& settings = target.repositionSettings;
        // A category's settings replace the link's as a whole. If their mode is None, that target
        // gets no point, even when the link itself uses ToEdge.
        return TriggerActionOnArea(target.linkedArea, item, useTween,
                                   settings ? GetLinkTargetPosition(position, *settings) : ownPoint);
    };
    // Stops at the first target that takes the item; going on would offer a placed item to the
    // next area.
    const bool wasTaken = Forward(item, [&] { return std::ranges::any_of(TargetsFor(item), takesItem); });
    if (wasTaken) OnLinkTriggered.Raise();
    return wasTaken;
}

bool ActionAreaLink::TriggerActionOnArea(Ref<ActionArea> area, Ref<ItemDraggable> item, bool useTween,
                                         std::optional<Vec2> desiredPosition) {
    return area && area->TriggerAction(item, useTween, std::move(desiredPosition));
}

std::optional<Vec2> ActionAreaLink::GetLinkTargetPosition(Vec2 itemPosition,
                                                          ActionAreaLinkRepositionSettings settings) {
    using enum ActionAreaLinkRepositionMode;
    switch (settings.repositionMode) {
    case ToEdge: return GetDesiredPositionToEdge(itemPosition, settings.repositionAlignment);
    case ToInside: return GetClosestPosition(areaCollider, itemPosition);
    case ToInsideRandom: return GetRandomPositionInBounds(areaCollider);
    case None: break;
    }
    // Without a point, the receiving area is given no wish about where to put the item.
    return std::nullopt;
}

// Changes one coordinate and leaves the other as it is, even outside the bounds. For bounds from
// (0, 0) to (10, 4), the position (12, 2) becomes (12, 0) with Bottom and (0, 2) with Left.
Vec2 ActionAreaLink::GetDesiredPositionToEdge(Vec2 position, ActionAreaLinkRepositionAlignment alignment) const {
    using enum ActionAreaLinkRepositionAlignment;
    const Rect bounds = areaCollider->Bounds();
    switch (alignment) {
    case Bottom: return {position.x, bounds.min.y};
    case Top: return {position.x, bounds.max.y};
    case Left: return {bounds.min.x, position.y};
    case Right: return {bounds.max.x, position.y};
    }
    return position;
}
