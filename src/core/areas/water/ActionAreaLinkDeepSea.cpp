/*
 * Carries an item to the linked water in a tween and only then hands it over. TriggerAction works
 * out the end point and starts the move; DelayAttachArea releases the item and offers it to the
 * linked area. Without an item, or while multi-linking, the plain link does the work.
 */
#include "core/areas/water/ActionAreaLinkDeepSea.h"

#include "core/items/ItemDraggable.h"
#include "core/items/ItemTweener.h"

void ActionAreaLinkDeepSea::Describe(Type<ActionAreaLinkDeepSea>& type) {
    type.Base<ActionAreaLink>();
}

void ActionAreaLinkDeepSea::Initialize() {
    ActionAreaLink::Initialize();
    SettleAtEverySave();
}

bool ActionAreaLinkDeepSea::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!item || IsMultiLinking()) return ActionAreaLink::TriggerAction(item, useTween, desiredPosition);

    const Vec2 from = item->Self()->Position();
    // Where the link gives no target the item's own position is used, and either is clamped into
    // the linked area.
    const Vec2 target = GetClampPositionInArea(linkedArea->AreaCollider(),
                                               GetLinkTargetPosition(from, RepositionSettings()).value_or(from));
    SortInArea(item, target);
    // Picking the item up in mid-dive ends this area's hold on it.
    item->OnItemDragStart.Bind(this, &ActionAreaLinkDeepSea::OnActionInterrupted);
    const Tween dive = Tweens::Move(item->Self(), target, ItemTweener::GetMoveTime(item->Density(), from, target));
    SetPositionSequence(item, dive.OnComplete({this, [=, this] { DelayAttachArea(item, useTween, target); }}));
    return true;
}

void ActionAreaLinkDeepSea::DelayAttachArea(Ref<ItemDraggable> item, bool useTween, Vec2 targetPosition) {
    InterruptAction(item);
    // If the linked area refuses the item, it looks for another place itself.
    if (!linkedArea->TriggerAction(item, useTween, targetPosition))
        item->TryToAttach({&TypeOf<ActionAreaLinkDeepSea>()}, std::nullopt, useTween);
}
