/*
 * Picks an item from the pool, the first or a random one, moves it to generatePosition, activates
 * it and reports it through OnItemGenerated. Data reaches this through GenerateFromData, which
 * holds back while the scene is not yet initialized; code calls DoGenerate directly and gets the
 * item back.
 */
#include "content/items/generators/ItemGenerator.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

void ItemGenerator::Describe(Type<ItemGenerator>& type) {
    type.Base<Component>()
        .Derived("itemPool", &ItemGenerator::itemPool)
        .Derived("generatePosition", &ItemGenerator::generatePosition)
        .Optional("randomOrder", &ItemGenerator::randomOrder)
        .Optional("enableGenerate", &ItemGenerator::enableGenerate)
        .Optional("letGo", &ItemGenerator::letGo)
        .Action("ToggleEnableGenerato", &ItemGenerator::ToggleEnableGenerato)
        .Action("DoGenerate", &ItemGenerator::GenerateFromData)
        .Raises("OnItemGenerated", &ItemGenerator::OnItemGenerated);
}

void ItemGenerator::Initialize() {
    if (!generatePosition) generatePosition = Self();
    // Runs after generatePosition has its fallback, so a subclass can rely on it.
    DoInitialize();
}

Ref<ItemDraggable> ItemGenerator::TryGetItem() {
    if (!itemPool) return nullptr;
    const auto stock = itemPool->PossessedItems();
    if (stock.empty()) return nullptr;
    const Ref<ItemDraggable> item = randomOrder ? Random::Pick(stock) : stock.front();
    itemPool->InterruptAction(item);
    return item;
}

void ItemGenerator::GenerateFromData() {
    // What the rebuilt scene raises on its way back, as a holder taking its item again, hands nothing out.
    if (const auto scene = LocalSceneManager::Find(); scene && !scene->IsInitialized()) return;
    DoGenerate();
}

Ref<ItemDraggable> ItemGenerator::DoGenerate() {
    const Ref<ItemDraggable> item = enableGenerate ? TryGetItem() : nullptr;
    if (!item) return nullptr;
    const Ref<Object> object = item->Self();
    // The parent comes first, because the zero position and rotation below are relative to it.
    object->SetParent(generatePosition);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalEuler(Vec3(0));
    object->SetActive(true);
    item->ToggleObjectChecked(ObjectState::Active, true);
    // Attaching comes before the event, so listeners meet the item after it has tried to land.
    if (letGo) item->TryToAttach();
    OnItemGenerated.Raise(item);
    return item;
}
