/*
 * Checks each piece that lands in the slot against the slot's own number. A match makes the piece
 * inactive, marks it as rightly placed, plays a sound and reports the number through the callback;
 * a reset releases the piece and passes the call on to it.
 */
#include "areas/mall/playground/PlayGroundJigsawAreaSlot.h"

#include "areas/mall/playground/MallPlayGroundJigsawItem.h"
#include "core/items/ItemSoundManager.h"

void PlayGroundJigsawAreaSlot::Describe(Type<PlayGroundJigsawAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("jigsawIndex", &PlayGroundJigsawAreaSlot::jigsawIndex)
        .Action("RestJigsawItem", &PlayGroundJigsawAreaSlot::RestJigsawItem);
}

void PlayGroundJigsawAreaSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    jigsawItem = item.As<MallPlayGroundJigsawItem>();
    // A piece of another number stays in the slot as an ordinary attached item, without sound or
    // report.
    if (!jigsawItem || jigsawItem->JigsawIndex() != jigsawIndex) return;
    jigsawItem->ToggleObjectChecked(ObjectState::InActive, true);
    jigsawItem->SetRightPositionState(true);
    ItemSoundManager::Instance()->PlayCustomItemSound("Playground_Puzzle_Insert", Self());
    if (OnCompleteGroup) OnCompleteGroup(jigsawIndex);
}

void PlayGroundJigsawAreaSlot::RestJigsawItem(JigsawTypeEnum type) {
    const Ref<ItemDraggable> held = FirstItem();
    if (!held) return;
    // The slot lets go first, so the piece is no longer held here when it resets itself.
    InterruptAction(held);
    if (const auto piece = held.As<MallPlayGroundJigsawItem>()) piece->RestJigsawItem(type);
}
