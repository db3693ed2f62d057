/*
 * Waits until the scene is initialized, then tries to move random items from this area to the
 * target, one per round. The base area does the holding and placing. The second class adds only an
 * error message to the base's set-up.
 */
#include "content/props/helpers/ActionAreaFoundBox.h"

#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

void ActionAreaFoundBox::Describe(Type<ActionAreaFoundBox>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("targetActionArea", &ActionAreaFoundBox::targetActionArea)
        .Optional("spawnCount", &ActionAreaFoundBox::spawnCount);
}

void ActionAreaFoundBox::Initialize() {
    ActionAreaAttach::Initialize();
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &ActionAreaFoundBox::OnSceneInitialized);
}

void ActionAreaFoundBox::PositionItem(Ref<ItemDraggable> item, bool, std::optional<Vec2> desiredPosition) {
    // The caller's tween flag is dropped: the base is told false each time.
    ActionAreaAttach::PositionItem(item, false, desiredPosition);
}

void ActionAreaFoundBox::OnSceneInitialized() {
    // A target that already holds `spawnCount` items or more is left as it is.
    if (!targetActionArea || targetActionArea->PossessedCount() >= spawnCount) return;
    for (int i = 0; i < spawnCount; ++i) {
        // Asked anew each round, so the pick is made from what is held at that moment.
        const auto items = PossessedItems();
        if (items.empty()) return;
        const auto item = Random::Pick(items);
        // A refused item uses up its round, so fewer than `spawnCount` items may move.
        if (!targetActionArea->CanItemTriggerArea(item, false)) continue;
        InterruptAction(item);
        targetActionArea->TriggerAction(item, false);
    }
}

void LastAddInFrontArea::Describe(Type<LastAddInFrontArea>& type) {
    type.Base<ActionAreaAttach>();
}

void LastAddInFrontArea::Initialize() {
    ActionAreaAttach::Initialize();
    Log::Error("WARNING : DEPRICATED SCRIPT 'LastAddInFrontArea'");
}
