/*
 * Moves the bag's lid and shows the contents only while it is open. Taps, hands, wrapping and
 * resets all go through ToggleLit, which turns the door, switches the owned areas, sorts the lid
 * among the bag's pictures and plays a sound. Initialize only prepares this: the lid gets its
 * first state in OnSceneInitialized, once the scene is ready. The door mechanism holds the true
 * state of the lid, and isOpen is a copy taken at certain moments.
 */
#include "areas/mall/pet_store/ItemPetMedicineBag.h"

#include "content/props/helpers/DoorMechanism.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/VectorSprite.h"

void ItemPetMedicineBag::Describe(Type<ItemPetMedicineBag>& type) {
    type.Base<ItemDraggable>()
        .Required("doorMechanism", &ItemPetMedicineBag::doorMechanism)
        .Required("backRenderer", &ItemPetMedicineBag::backRenderer)
        .Required("frontRenderer", &ItemPetMedicineBag::frontRenderer)
        .Required("litRenderer", &ItemPetMedicineBag::litRenderer)
        .Optional("openSoundName", &ItemPetMedicineBag::openSoundName)
        .Optional("closeSoundName", &ItemPetMedicineBag::closeSoundName);
}

void ItemPetMedicineBag::Initialize() {
    ItemDraggable::Initialize();
    ClearFlags();
    // SortLit needs these orders later, when the renderers' own may have been changed by sorting.
    backOrder = backRenderer->Order();
    frontOrder = frontRenderer->Order();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &ItemPetMedicineBag::OnSceneInitialized);
}

void ItemPetMedicineBag::ClearFlags() {
    bItemTap = false;
    bInitialize = false;
    bForceDisplayAreaState = true;
}

void ItemPetMedicineBag::OnSceneInitialized() {
    // The handler removes itself, so the bag is set up once for each binding.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &ItemPetMedicineBag::OnSceneInitialized);
    bItemTap = false;
    ToggleLit(false, true);
    // Already shut lids are left alone by ToggleLit, but what was saved in the bag must be hidden all the same.
    if (!IsLitOpen()) ToggleInventory(false);
    // Set only after the lid has been shut, so that the bag makes no sound while the scene starts.
    bInitialize = true;
    isOpen = IsLitOpen();
}

bool ItemPetMedicineBag::IsLitOpen() const {
    return doorMechanism->IsOpen();
}

// A wrapped bag ignores even a forced change. Force only lets the call cut into a moving lid and
// is passed on to the door. A lid already in the wanted position ends the call early, with the
// areas untouched and no sound.
void ItemPetMedicineBag::ToggleLit(bool open, bool forceChange) {
    if (IsWrapped()) return;
    if (!forceChange && doorMechanism->IsAnimating()) return;
    if (IsLitOpen() == open) return;
    doorMechanism->ToggleDoor(open, forceChange);
    ToggleInventory(open);
    SortLit(open);
    if (bInitialize) PlaySound(open ? openSoundName : closeSoundName);
}

// The lid lies just above the back when open and just above the front when shut. With authored
// orders of 3 for the back and 7 for the front, the controller is given 4 for an open lid and 8
// for a shut one. The renderer itself is set from the present orders instead, which may differ.
void ItemPetMedicineBag::SortLit(bool open) {
    const Ref<VectorSprite> below = open ? backRenderer : frontRenderer;
    litRenderer->SetOrder(below->Order() + 1);
    if (sortedRendererController)
        sortedRendererController->SetRelativeOrder(litRenderer, (open ? backOrder : frontOrder) + 1);
}

void ItemPetMedicineBag::ToggleInventory(ObjectState state) {
    for (const Ref<ActionArea>& area : ownedAreas)
        if (area) area->ToggleArea(state, true);
}

void ItemPetMedicineBag::ToggleInventory(bool enabled) {
    ToggleInventory(enabled ? ObjectState::Active : ObjectState::InActiveAndHiding);
}

void ItemPetMedicineBag::PlaySound(const std::string& name) {
    if (!name.empty()) ItemSoundManager::Instance()->PlayCustomItemSound(name, Self());
}

void ItemPetMedicineBag::ForceToSetAreaColliderState(bool state) {
    bForceDisplayAreaState = state;
}

void ItemPetMedicineBag::OnItemTap() {
    // Set before the base call, so that if the tap puts the bag into a hand,
    // HandleOnAttachedToAnimalHand leaves the lid as it is.
    bItemTap = true;
    ToggleLit(!isOpen, false);
    ItemDraggable::OnItemTap();
}

void ItemPetMedicineBag::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    bItemTap = false;
    isOpen = IsLitOpen();
}

void ItemPetMedicineBag::OnDetachedFromArea(Ref<ActionArea> area) {
    isOpen = IsLitOpen();
    ItemDraggable::OnDetachedFromArea(area);
}

void ItemPetMedicineBag::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // Not forced, so a lid that is still moving is left to finish.
    if (!bItemTap) ToggleLit(false, false);
    bItemTap = false;
}

void ItemPetMedicineBag::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    ToggleLit(true, false);
}

void ItemPetMedicineBag::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    bItemTap = false;
    // A thing that arrives while the lid is shut, such as one put back from a save, must not show
    // through the bag.
    item->ToggleObjectChecked(IsLitOpen() ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
}

void ItemPetMedicineBag::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, wrapped);
    bItemTap = false;
    ToggleLit(false, true);
}

void ItemPetMedicineBag::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // While a caller has turned this off through ForceToSetAreaColliderState, the areas keep the
    // state they have.
    if (!bForceDisplayAreaState) return;
    // An active bag with a shut lid still hides its contents; with an open lid they take the bag's
    // own state.
    const bool hidden = IsWrapped() || state == ObjectState::InActiveAndHiding || !IsLitOpen();
    ToggleInventory(hidden ? ObjectState::InActiveAndHiding : state);
}

void ItemPetMedicineBag::Reset() {
    ItemDraggable::Reset();
    ToggleLit(false, false);
    // ToggleLit returns early for a lid that is shut already, so the areas are hidden here in any
    // case.
    ToggleInventory(ObjectState::InActiveAndHiding);
    ClearFlags();
}
