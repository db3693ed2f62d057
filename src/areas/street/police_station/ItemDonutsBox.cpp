/*
 * Keeps the lid, the owned areas and the collider in step with one flag, isOpen. ToggleCover sets
 * the flag, brings the rest in line and starts a short lock-out, which taps and hands respect but
 * resets and unwrapping do not. Deactivating an unwrapped box switches its areas and collider
 * without touching the flag, so activating it again can restore them from it. Items inside cannot
 * be wrapped until they are taken out.
 */
#include "areas/street/police_station/ItemDonutsBox.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"

void ItemDonutsBox::Describe(Type<ItemDonutsBox>& type) {
    type.Base<ItemDraggable>()
        .Required("openedCover", &ItemDonutsBox::openedCover)
        .Required("closedCover", &ItemDonutsBox::closedCover)
        .Required("itemCollider", &ItemDonutsBox::itemCollider)
        .Optional("openColliderSize", &ItemDonutsBox::openColliderSize)
        .Optional("closeColliderSize", &ItemDonutsBox::closeColliderSize);
}

void ItemDonutsBox::Initialize() {
    ItemDraggable::Initialize();
    // The box starts shut, and this call starts the first lock-out as well.
    ToggleCover(false);
}

void ItemDonutsBox::ToggleCover(bool open) {
    isOpen = open;
    ToggleArea();
    ToggleCollider();
    openedCover->SetActive(isOpen);
    closedCover->SetActive(!isOpen);
    // The lid takes no orders for a moment, so that a double tap or a hand's grab does not flip it straight back.
    controlFrom = Time::Now() + LockOutSeconds;
}

void ItemDonutsBox::ToggleArea() {
    for (const Ref<ActionArea>& area : OwnedAreas())
        area->ToggleArea(isOpen ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
}

void ItemDonutsBox::ToggleCollider() {
    itemCollider->SetEnabled(true);
    const Vec2 size = isOpen ? openColliderSize : closeColliderSize;
    // The centre is raised by half the height, so the lower edge stays at y = 0 whichever size is
    // used. By default the open box is 4.7 high and centred at 2.35, the closed one 2.8 high and
    // centred at 1.4.
    itemCollider->SetRect(Rect::Around({0, size.y / 2}, size));
}

void ItemDonutsBox::OnItemTap() {
    ItemDraggable::OnItemTap();
    if (!IsWrapped() && CanBeControl()) ToggleCover(!isOpen);
}

void ItemDonutsBox::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    if (!IsWrapped() && CanBeControl()) ToggleCover(true);
}

void ItemDonutsBox::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    // A box let go within the lock-out keeps its lid as it is.
    if (!IsWrapped() && CanBeControl() && isOpen) ToggleCover(false);
}

void ItemDonutsBox::SetCanWrap(Ref<ItemDraggable> item, bool can) {
    if (item) item->EffectManager()->SetCanWrap(can);
}

void ItemDonutsBox::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    SetCanWrap(item, false);
}

void ItemDonutsBox::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    SetCanWrap(item, true);
}

void ItemDonutsBox::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // While the box is wrapped, its areas and collider get no further change here beyond what the
    // base call does.
    if (IsWrapped()) return;
    if (state == ObjectState::Active) {
        ToggleArea();
        ToggleCollider();
        return;
    }
    // The areas take the box's own new state here, whether the lid is open or not.
    for (const Ref<ActionArea>& area : OwnedAreas()) area->ToggleArea(state, true);
    itemCollider->SetEnabled(false);
}

void ItemDonutsBox::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // Unwrapping leaves the box shut, and ToggleCover also sets the areas and the collider to
    // match.
    if (!wrapped) ToggleCover(false);
}

void ItemDonutsBox::Reset() {
    ItemDraggable::Reset();
    if (!IsWrapped()) ToggleCover(false);
}

bool ItemDonutsBox::CanBeControl() const {
    // After a change at 10.0 seconds, control returns at 10.2, that moment included.
    return Time::Now() >= controlFrom;
}
