/*
 * Keeps a bag on the hook by moving one over from the pool area. The first check waits until the
 * scene is initialized; after that, a bag taken from the hook starts the delay for the next. Once
 * the pool has run out, the hook simply stays empty.
 */
#include "areas/pets/resort/PetResortPoopBagTree.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

void PetResortPoopBagTree::Describe(Type<PetResortPoopBagTree>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("poopBagPool", &PetResortPoopBagTree::poopBagPool)
        .Required("poopBagArea", &PetResortPoopBagTree::poopBagArea)
        .Action("PutNewPoopBagOnTree", &PetResortPoopBagTree::PutNewPoopBagOnTree);
}

void PetResortPoopBagTree::Initialize() {
    SaveableObjectStatic::Initialize();
    poopBagArea->OnItemDetached.Bind(this, &PetResortPoopBagTree::OnBagTaken);
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnSceneInitialized.Bind(this, &PetResortPoopBagTree::OnSceneInitialized);
}

void PetResortPoopBagTree::OnSceneInitialized() {
    // This check is needed once, so the listener takes itself off.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetResortPoopBagTree::OnSceneInitialized);
    if (poopBagArea->IsEmpty()) PutNewPoopBagOnTree();
}

void PetResortPoopBagTree::PutNewPoopBagOnTree() {
    const auto bag = poopBagPool->FirstItem();
    if (!bag) return;
    // The bag is brought to the hook before it is released, as TryToAttach is given no point of
    // its own below.
    bag->Self()->SetPosition(poopBagArea->Self()->Position());
    poopBagPool->InterruptAction(bag);
    bag->TryToAttach({}, {}, true);
}

void PetResortPoopBagTree::OnBagTaken(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    // Dropped with the tree, should the scene end first.
    if (poopBagArea->IsEmpty())
        CallLater("PutNewPoopBagOnTree", RefillSeconds, {this, &PetResortPoopBagTree::PutNewPoopBagOnTree});
}
