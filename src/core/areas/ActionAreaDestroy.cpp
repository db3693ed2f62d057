/*
 * Takes an item in, reports it and its load as orphans at once, and hides it when it arrives.
 * Until then the item can still be taken out, which withdraws the reports. Arrival ends with the
 * slot's own release, so the area is free again.
 */
#include "core/areas/ActionAreaDestroy.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemConsumable.h"
#include "core/scenes/LocalSceneManager.h"

void OrphanStack(Ref<ItemDraggable> item) {
    for (const auto& orphan : StackOf(item)) LocalSceneManager::Instance()->NotifyOrphanItem(orphan, false);
}

void ActionAreaDestroy::Describe(Type<ActionAreaDestroy>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void ActionAreaDestroy::Initialize() {
    ActionAreaAttachSlot::Initialize();
    SettleAtEverySave();
}

bool ActionAreaDestroy::ContainsNonDestroyables(Ref<ItemDraggable> parent) const {
    // The stack includes the item itself, so a single thing that must not be destroyed, at any
    // depth, keeps the whole stack out.
    return std::ranges::any_of(StackOf(parent), [](const auto& item) { return !item->CanDestroy(); });
}

bool ActionAreaDestroy::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // A stain is never saved, so it must not become an orphan.
    if (item.Is<ItemBlot>() || ContainsNonDestroyables(item)) return false;
    // Occupancy refuses nothing here, since IsSlotTaken is always false in this class.
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaDestroy::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    if (const auto blocker = item.As<IAreaColliderBlocker>()) blocker->ForceToSetAreaColliderState(false);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    OrphanStack(item);
}

void ActionAreaDestroy::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // Being inactive also marks the item as gone: OnActionInterrupted takes orphans back only for
    // an item that is still active.
    item->Self()->SetActive(false);
    if (const auto food = item.As<ItemConsumable>())
        food->Consume();
    else if (const auto effects = item->ExistingEffectManager(); effects && effects->IsDripping())
        effects->StopDrippingEffect();
    // Not this class's letting go, which would take the orphans back.
    ActionAreaAttachSlot::OnActionInterrupted(item);
}

void ActionAreaDestroy::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    // The manager can be absent at this point, hence Find and the null test.
    const auto manager = LocalSceneManager::Find();
    if (!manager || !item->Self()->IsActiveSelf()) return;
    for (const auto& spared : StackOf(item)) manager->NotifyCancelledOrphanItem(spared);
}
