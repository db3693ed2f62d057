/*
 * Deals a shuffled stock out to other areas once the scene is initialized. Each area is topped up
 * in turn from what the earlier ones left, and an item that an area refuses returns to the stock.
 */
#include "core/areas/ActionAreaRandomFiller.h"

#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

void FillAreaData::Describe(Type<FillAreaData>& type) {
    type.Required("area", &FillAreaData::area)
        .Required("amount", &FillAreaData::amount)
        .Optional("targetPositions", &FillAreaData::targetPositions);
}

void ActionAreaRandomFiller::Describe(Type<ActionAreaRandomFiller>& type) {
    type.Base<ActionAreaAttach>().Optional("areasToFill", &ActionAreaRandomFiller::areasToFill);
}

void ActionAreaRandomFiller::Initialize() {
    ActionAreaAttach::Initialize();
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &ActionAreaRandomFiller::FillAreas);
    Self()->SetActive(false);
}

void ActionAreaRandomFiller::FillAreas() {
    for (const FillAreaData& fill : areasToFill) Fill(fill);
}

void ActionAreaRandomFiller::Fill(const FillAreaData& fill) {
    // A copy, because letting items go changes what the area holds during the loop.
    auto stock = PossessedItems();
    Random::Shuffle(stock);
    for (const auto& item : stock) {
        // Counted anew for each item. With an amount of 3 and one item already there, places 1 and
        // 2 are filled, then 3 >= 3 ends it.
        const int place = fill.area->PossessedCount();
        if (place >= fill.amount) return;
        if (!HasIndex(fill.targetPositions, place))
            return Log::Error("{} has too few target positions for {}.", Whereabouts(), fill.area->Whereabouts());

        InterruptAction(item);
        if (!fill.area->ForceTriggerAction(item, Vec2(fill.targetPositions[place]->Position())))
            ForceTriggerAction(item);
    }
}
