/*
 * Keeps the bag either open or closed, with ToggleState switching the pictures and the slot inside
 * to match. The starting state waits until the scene is initialised and then follows from what the
 * slot holds. After that a tap opens the bag, while an item put in or a wrapping closes it. A tap
 * on a wrapped bag only takes the wrapping off.
 */
#include "areas/street/new_year/StreetLuckyBag.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void StreetLuckyBag::Describe(Type<StreetLuckyBag>& type) {
    type.Base<ItemDraggable>()
        .Required("insideSlotArea", &StreetLuckyBag::insideSlotArea)
        .Optional("closedSVGList", &StreetLuckyBag::closedSVGList)
        .Optional("openedSVGList", &StreetLuckyBag::openedSVGList)
        .Optional("openSound", &StreetLuckyBag::openSound);
}

void StreetLuckyBag::Initialize() {
    ItemDraggable::Initialize();
    if (const auto scene = LocalSceneManager::Find(); scene && !scene->IsAuthoring())
        scene->OnSceneInitialized.Bind(this, &StreetLuckyBag::OnSceneInitialized);
}

void StreetLuckyBag::OnSceneInitialized() {
    isInited = true;
    // An empty slot gives an open bag, a filled one a closed bag.
    ToggleState(insideSlotArea->IsEmpty());
}

void StreetLuckyBag::ToggleState(bool open) {
    isOpened = open;
    for (const Ref<VectorSprite>& sprite : closedSVGList) sprite->SetEnabled(!isOpened);
    for (const Ref<VectorSprite>& sprite : openedSVGList) sprite->SetEnabled(isOpened);
    insideSlotArea->ToggleArea(isOpened ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
    insideSlotArea->Self()->SetActive(isOpened);
}

void StreetLuckyBag::OnItemTap() {
    if (!IsWrapped()) {
        // A tap on a bag that is already open stays silent and leaves it open.
        if (!isOpened) PlayOwnSound(openSound);
        return ToggleState(true);
    }
    EffectManager()->UnWrapItem(false);
    ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
}

void StreetLuckyBag::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // Items attached before the scene is initialised do not close the bag here; OnSceneInitialized
    // settles the state from the slot.
    if (isInited) ToggleState(false);
}

void StreetLuckyBag::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (wrapped) ToggleState(false);
}
