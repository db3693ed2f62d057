#include "core/areas/links/ActionAreaRedirect.h"

#include "core/items/ItemDraggable.h"

void ActionAreaRedirect::Describe(Type<ActionAreaRedirect>& type) {
    type.Base<ActionArea>()
        .Required("redirectPoint", &ActionAreaRedirect::redirectPoint)
        .Optional("mode", &ActionAreaRedirect::mode);
}

bool ActionAreaRedirect::TriggerAction(Ref<ItemDraggable> item, bool, std::optional<Vec2>) {
    return item && Forward(item, [&] {
               item->TryToAttach({}, GetRederectPosition(item->Self()->Position()), true);
               return true;
           });
}

Vec2 ActionAreaRedirect::GetRederectPosition(Vec2 currentPosition) const {
    const Vec2 point = redirectPoint->Position();
    return {mode == Mode::ChangeY ? currentPosition.x : point.x, mode == Mode::ChangeX ? currentPosition.y : point.y};
}
