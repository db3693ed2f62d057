#pragma once

#include "core/areas/ActionAreaAttach.h"

/// Where characters who come through a portal are put, each at a random point. It is always off,
/// so that only a forced placement fills it.
class ActionAreaAttachPortalReceiver : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaAttachPortalReceiver>& type);

    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;
};
