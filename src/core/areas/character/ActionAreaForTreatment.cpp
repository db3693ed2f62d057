/*
 * Applies first-aid tools to a patient, each placed by its own touch offset and not by the point
 * where it was dropped. A tweened placement ends in OnItemPositioned, which presses an injector,
 * while a direct one only sets position and scale. A tool that becomes wrapped is released and
 * looks for another place.
 */
#include "core/areas/character/ActionAreaForTreatment.h"

#include "core/items/ItemDraggable.h"

void ActionAreaForTreatment::Describe(Type<ActionAreaForTreatment>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("isAcceptInjector", &ActionAreaForTreatment::isAcceptInjector)
        .Optional("isSlot", &ActionAreaForTreatment::isSlot)
        .Optional("attachPoint", &ActionAreaForTreatment::attachPoint)
        .Optional("parent", &ActionAreaForTreatment::parent);
}

void ActionAreaForTreatment::Initialize() {
    ActionAreaAttach::Initialize();
    isItemTransitionSmooth = true;
    if (!attachPoint) attachPoint = Self();
    if (!parent) parent = GetInParents<ItemDraggable>();
}

bool ActionAreaForTreatment::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!item.Is<FirstAidCenterTreatTool>()) return false;
    // An injector and a patch can share the spot, but a second of either kind is refused. Tools
    // that are neither are not limited here.
    for (const auto& held : PossessedItems()) {
        if (held.Is<IInjector>() && item.Is<IInjector>()) return false;
        if (held.Is<IBandagePatch>() && item.Is<IBandagePatch>()) return false;
    }
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaForTreatment::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    ParentItem(item, isSlot ? attachPoint : Self());
    // The rotation is cleared before the offset is asked for, because a distance measured by
    // OffsetAtRest depends on how the tool is turned.
    item->Self()->SetEuler(Vec3(0));
    const Vec2 target = item.Cast<FirstAidCenterTreatTool>()->GetTreatOffset(attachPoint->Position());
    if (useTween) {
        StartPositionItemSequence(item, target);
    } else {
        // No arrival, so that an injector which comes from a save is not pressed again.
        item->Self()->SetLocalPosition(InParentOf(item, target));
        item->Self()->SetLocalScale(1);
    }
    SortInArea(item, target);
}

void ActionAreaForTreatment::StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) {
    // The target arrives in world space and is converted to the space of the item's parent for the
    // move.
    if (CanStartPositionSequence(item))
        SetPositionSequence(item, DoMoveSequence(item, InParentOf(item, targetPosition)));
}

void ActionAreaForTreatment::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (const auto injector = item.As<IInjector>()) injector->OnPistonTap();
}

void ActionAreaForTreatment::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool) {
    if (!wrapped) return;
    // The item is released before it looks for a new place, since this area allows no wrapped
    // items.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
    item->Self()->SetLocalScale(1);
}

Vec3 FirstAidCenterTreatTool::OffsetAtRest(Ref<Object> tool, Ref<Object> point, Vec3 targetPosition) {
    const Ref<Object> parentBefore = tool->Parent();
    const Vec3 localBefore = tool->LocalPosition();
    const Vec3 scaleBefore = tool->LocalScale();
    tool->SetParent(nullptr);
    tool->SetLocalScale(1);
    // Added to the target, this brings the point onto it: an origin at (0, 4) and a point at (0,
    // 1) give (0, 3), so for a target at (5, 5) the origin goes to (5, 8).
    const Vec3 offset = tool->Position() - point->Position();
    tool->SetParent(parentBefore, Keep::Local);
    tool->SetLocalPosition(localBefore);
    tool->SetLocalScale(scaleBefore);
    return targetPosition + offset;
}
