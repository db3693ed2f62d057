#pragma once

#include "core/areas/links/ActionAreaLink.h"

/// A link in front of water, which carries the item there at the speed of water before it hands it over.
class ActionAreaLinkDeepSea : public ActionAreaLink {
public:
    static void Describe(Type<ActionAreaLinkDeepSea>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    void DelayAttachArea(Ref<ItemDraggable> item, bool useTween, Vec2 targetPosition);
};
