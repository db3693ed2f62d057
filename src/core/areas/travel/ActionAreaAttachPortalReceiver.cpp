/*
 * Overrides both ways of switching the area so that it ends up inactive whatever state is asked
 * for, and swaps the position given to a forced placement for a random point in its own collider.
 */
#include "core/areas/travel/ActionAreaAttachPortalReceiver.h"

void ActionAreaAttachPortalReceiver::Describe(Type<ActionAreaAttachPortalReceiver>& type) {
    type.Base<ActionAreaAttach>();
}

void ActionAreaAttachPortalReceiver::Initialize() {
    ActionAreaAttach::Initialize();
    ToggleArea(ObjectState::InActive, false);
}

void ActionAreaAttachPortalReceiver::ToggleArea(ObjectState, bool) {
    ActionAreaAttach::ToggleArea(ObjectState::InActive, false);
}

bool ActionAreaAttachPortalReceiver::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2>) {
    return ActionAreaAttach::ForceTriggerAction(item, GetRandomPositionInBounds(areaCollider));
}
