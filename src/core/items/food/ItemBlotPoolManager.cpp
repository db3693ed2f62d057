/*
 * Lends stains out and takes them back. CreateBlot prefers a returned blot and builds a new one
 * only while fewer than ten exist; ReturnBlot hides and resets a blot and parks it under an object
 * that outlives scenes, so that a later scene can use it.
 */
#include "core/items/food/ItemBlotPoolManager.h"

#include "content/items/ItemFactory.h"
#include "core/items/food/ItemBlot.h"

namespace {

constexpr int MostBlots = 10;
/// How far from its target a blot may land, along each axis.
constexpr float Scatter = 1;

} // namespace

ItemBlotPoolManager& ItemBlotPoolManager::Instance() {
    return RunValue<ItemBlotPoolManager>();
}

Ref<ItemBlot> ItemBlotPoolManager::TakeFreeBlot() {
    if (!blotList.empty()) {
        const Ref<ItemBlot> blot = blotList.front();
        blotList.erase(blotList.begin());
        return blot;
    }
    // A scene that ends without a save takes its blots with it.
    std::erase_if(allBlots, [](const auto& blot) { return !blot; });
    // The free list is empty here, so the blots counted are the ones in use.
    if (Count(allBlots) >= MostBlots) return nullptr;
    const auto blot = allBlots.emplace_back(ItemFactory::InstantiateItem<ItemBlot>(int(SharedType::ItemBlot)));
    blot->Initialize();
    return blot;
}

Ref<ItemBlot> ItemBlotPoolManager::CreateBlot(Vec2 appearPosition, Vec2 targetPosition, Color color) {
    const Ref<ItemBlot> blot = TakeFreeBlot();
    if (!blot) return nullptr;
    blot->SetupBlot();
    blot->SetColor(color);
    const Vec2 scatter{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter)};
    blot->LeaveParentObject();
    blot->Self()->SetPosition(appearPosition);
    blot->ToggleObjectChecked(ObjectState::Active, true);
    // With a target at y 0 and a picture 2 high, the blot aims at a y between 0 and 2.
    blot->TryToAttach({}, targetPosition + Vec2(0, blot->SvgHeight() / 2) + scatter);
    return blot;
}

void ItemBlotPoolManager::ReturnBlot(Ref<ItemBlot> blot) {
    if (!blotParent) {
        blotParent = Object::Create("ItemBlotPool");
        blotParent->KeepAcrossScenes();
    }
    blot->Self()->SetActive(false);
    blot->Reset();
    blot->Self()->SetParent(blotParent);
    // Listed once even if returned twice, or two callers could be given the same blot.
    AddUnique(blotList, blot);
}
