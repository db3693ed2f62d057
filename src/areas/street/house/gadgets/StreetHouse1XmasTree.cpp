/*
 * Plays a chime when an item whose kind is listed in stars or balls is attached to the tree,
 * except in bottomArea. The flag isCanPlaySound starts false and turns true when the scene reports
 * itself initialized, so items attached before that stay silent.
 */
#include "areas/street/house/gadgets/StreetHouse1XmasTree.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"

void StreetHouse1XmasTree::Describe(Type<StreetHouse1XmasTree>& type) {
    type.Base<ItemDraggable>()
        .Optional("stars", &StreetHouse1XmasTree::stars)
        .Optional("balls", &StreetHouse1XmasTree::balls)
        .Derived("bottomArea", &StreetHouse1XmasTree::bottomArea);
}

void StreetHouse1XmasTree::Initialize() {
    ItemDraggable::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &StreetHouse1XmasTree::OnSceneInitialized);
}

void StreetHouse1XmasTree::Reset() {
    ItemDraggable::Reset();
    // The tree is silent again until OnSceneInitialized next fires.
    isCanPlaySound = false;
}

void StreetHouse1XmasTree::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (area == bottomArea || !isCanPlaySound || item->IsWrapped()) return;
    // A kind in both lists gets the star's sound, and one in neither gets none.
    if (Contains(stars, item->ItemId()))
        ItemSoundManager::Instance()->PlayCustomItemSound("ChristmasStar"_sound, Self());
    else if (Contains(balls, item->ItemId()))
        ItemSoundManager::Instance()->PlayCustomItemSound("ChristmasBall"_sound, Self());
}
