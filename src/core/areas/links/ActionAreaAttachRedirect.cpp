#include "core/areas/links/ActionAreaAttachRedirect.h"

#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"

void ActionAreaAttachRedirect::Describe(Type<ActionAreaAttachRedirect>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("allowWrappedItem", &ActionAreaAttachRedirect::allowWrappedItem)
        .Required("redirectArea", &ActionAreaAttachRedirect::redirectArea);
}

bool ActionAreaAttachRedirect::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return (allowWrappedItem || !item->IsWrapped()) && ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

Vec2 ActionAreaAttachRedirect::GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) {
    return GetClampPositionInArea(redirectArea, ActionAreaAttach::GetItemTargetPosition(itemPosition, desiredPosition));
}
