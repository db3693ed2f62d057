/*
 * Switches a case between two pictures, two touch boxes and shown or hidden contents. A tap goes
 * through SetBoxState, which stores the new state and applies it. Changes of visibility and
 * wrapping come in through ToggleObject and OnWrapEffectToggled, which work out anew whether the
 * areas inside may show.
 */
#include "areas/mall/shops/MallFloor4VionlinBoxItem.h"

#include "core/areas/ActionArea.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

void MallFloor4VionlinBoxItem::Describe(Type<MallFloor4VionlinBoxItem>& type) {
    type.Base<ItemDraggable>()
        .Required("closeSVG", &MallFloor4VionlinBoxItem::closeSVG)
        .Required("openSVG", &MallFloor4VionlinBoxItem::openSVG)
        .Optional("isOpen", &MallFloor4VionlinBoxItem::isOpen)
        .Required("openBoxCollider", &MallFloor4VionlinBoxItem::openBoxCollider)
        .Required("closeBoxCollider", &MallFloor4VionlinBoxItem::closeBoxCollider)
        .Raises("OnOpened", &MallFloor4VionlinBoxItem::OnOpened)
        .Raises("OnClosed", &MallFloor4VionlinBoxItem::OnClosed);
}

void MallFloor4VionlinBoxItem::Initialize() {
    ItemDraggable::Initialize();
    SetBoxState(isOpen);
}

void MallFloor4VionlinBoxItem::SetBoxState(bool open) {
    // Stored first, because ChangeOpenState reads the field.
    isOpen = open;
    ToggleInventory(isOpen && !IsWrapped());
    ChangeOpenState();
}

void MallFloor4VionlinBoxItem::ChangeOpenState() {
    closeSVG->SetEnabled(!isOpen);
    openSVG->SetEnabled(isOpen);
    const auto own = inputCollider.As<BoxCollider>();
    const Ref<BoxCollider> model = isOpen ? openBoxCollider : closeBoxCollider;
    // The open and shut boxes serve as models: their offset and size are copied to the input
    // collider, provided that it is a box as well.
    if (own && model) FitInputCollider(Rect::Around(model->Offset(), model->Size()));
}

void MallFloor4VionlinBoxItem::ToggleInventory(ObjectState state) {
    for (const Ref<ActionArea>& area : ownedAreas)
        if (area) area->ToggleArea(state, true);
}

void MallFloor4VionlinBoxItem::OnItemTap() {
    // Read before the base class handles the tap, since that may unwrap the case and the answer
    // would then be lost.
    const bool wasWrapped = IsWrapped();
    ItemDraggable::OnItemTap();
    // A wrapped case is only unwrapped.
    if (wasWrapped) return;
    SetBoxState(!isOpen);
    // Raised after the new state is in place. Calling SetBoxState directly raises neither event.
    isOpen ? OnOpened.Raise() : OnClosed.Raise();
}

void MallFloor4VionlinBoxItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Contents follow the case only when it is open and unwrapped: a shut case that becomes Active
    // still hides them.
    const bool hides = IsWrapped() || !isOpen || state == ObjectState::InActiveAndHiding;
    ToggleInventory(hides ? ObjectState::InActiveAndHiding : state);
}

void MallFloor4VionlinBoxItem::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    // The case's current state is used rather than Active, so unwrapping an open case that is
    // itself inactive does not bring its contents to life.
    ToggleInventory(wrapped || !isOpen ? ObjectState::InActiveAndHiding : CurrentState());
    if (!wrapped) ChangeOpenState();
}
