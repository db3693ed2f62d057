/*
 * Feeds a pet from the item placed in its mouth. TriggerAction turns items away while the pet
 * sleeps, and accepts only consumables, their holders and toys. Once an item is in position,
 * OnItemPositioned consumes the food and drink on it, lets a leftover holder fall and raises
 * OnPetAte; an item with nothing to consume stays in the mouth. Shrinking food and falling holders
 * run as tweens kept in two collections, which SettleBeforeSaving completes ahead of a save.
 */
#include "areas/mall/pet_model/ActionAreaPetMouth.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/ItemPetToy.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "common/sound/SoundName.h"
#include "content/items/drinks/ItemGeneralDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/ItemTweener.h"
#include "core/items/food/ItemConsumable.h"

namespace {

constexpr float EatSeconds = 1;
constexpr float FallSeconds = 0.5f;

// Gives null for a drink that is empty or not consumable, so an empty glass does not count as a
// drink.
Ref<ItemGeneralDrinkable> AsDrink(Ref<ItemDraggable> item) {
    const auto drink = item.As<ItemGeneralDrinkable>();
    return drink && drink->IsConsumable() && !drink->IsEmpty() ? drink : nullptr;
}

} // namespace

void ActionAreaPetMouth::Describe(Type<ActionAreaPetMouth>& type) {
    type.Base<ActionAreaSwap>()
        .Optional("eatEffect", &ActionAreaPetMouth::eatEffect)
        .Optional("drinkEffect", &ActionAreaPetMouth::drinkEffect)
        .Optional("petVisual", &ActionAreaPetMouth::petVisual)
        .Required("floorPoint", &ActionAreaPetMouth::floorPoint)
        .Optional("parentPet", &ActionAreaPetMouth::parentPet)
        .Raises("OnPetAte", &ActionAreaPetMouth::OnPetAte);
}

void ActionAreaPetMouth::Initialize() {
    ActionAreaSwap::Initialize();
    // Data may set either reference. The parent is looked up first because a missing visual is
    // taken from it.
    if (!parentPet) parentPet = GetInParents<ItemPet>();
    if (!petVisual && parentPet) petVisual = parentPet->GetPetVisual();
}

bool ActionAreaPetMouth::PetSleeping() const {
    return !petVisual->IsSleeping();
}

// Follows holders downwards: a tray is judged by the first item in its first non-empty area, and
// if that is a bowl, by the bowl's first item in turn. A wrapped item in that place makes the
// whole tray count as holding nothing.
bool ActionAreaPetMouth::ContainsConsumables(Ref<ItemDraggable> item) {
    if (item->IsWrapped()) return false;
    if (item.Is<ItemConsumable>() || AsDrink(item)) return true;
    // Only the first thing on a holder decides.
    for (const auto& area : item->GetSaveableAreas())
        if (const auto held = area->PossessedItems(); !held.empty()) return ContainsConsumables(held.front());
    return false;
}

bool ActionAreaPetMouth::CanItemHoldInMouth(Ref<ItemDraggable> item) {
    return item.Is<ItemPetToy>();
}

bool ActionAreaPetMouth::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!item || petVisual->IsSleeping()) return false;
    if (!ContainsConsumables(item) && !CanItemHoldInMouth(item)) return false;
    // The face changes only after the base area has taken the item, so a refusal leaves the pet's
    // look alone.
    if (!ActionAreaSwap::TriggerAction(item, useTween, desiredPosition)) return false;
    petVisual->SetFace(ItemPetFaceType::Happy, 0);
    return true;
}

Vec2 ActionAreaPetMouth::GetAnimalTargetPositionOffset(Ref<ItemDraggable> item) {
    Vec2 offset = ActionAreaSwap::GetAnimalTargetPositionOffset(item);
    if (const auto toy = item.As<ItemPetToy>()) {
        const Ref<Object> point = SlotAttachPoint();
        // Subtracting the point's own position leaves the toy's offset as a world displacement,
        // and taking that off puts the toy's attach spot on the slot. With an unturned, unscaled
        // point at (5, 2) and an offset of (1, 0), the target moves by -1 in x.
        offset -= point->LocalToWorld(toy->MouthAttachOffset()) - Vec2(point->Position());
    }
    return offset;
}

void ActionAreaPetMouth::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnItemPositioned(item);
    if (!ContainsConsumables(item)) return;
    ConsumeConsumables(item, this);
    // Food is released and shrunk by the eating path itself. Anything else, a drained glass
    // included, is left over and has to fall.
    if (!item.Is<ItemConsumable>()) FallDownConsumableHolder(item);
    NotifyPetAte();
}

// Where ContainsConsumables stops at the first item, this goes through all the areas of a holder.
// Each item comes with the area that holds it, so that food is released from its own bowl or tray
// and not from the mouth. Wrapped items are left untouched.
void ActionAreaPetMouth::ConsumeConsumables(Ref<ItemDraggable> item, Ref<ActionArea> holdingArea) {
    if (item->IsWrapped()) return;
    if (const auto food = item.As<ItemConsumable>()) {
        food->ToggleObjectChecked(ObjectState::InActive, true);
        holdingArea->InterruptAction(food);
        return DoEatAction(food);
    }
    if (const auto drink = AsDrink(item)) {
        drink->Consume();
        return DoDrinkAction(drink);
    }
    for (const auto& area : item->GetSaveableAreas())
        for (const auto& held : area->PossessedItems()) ConsumeConsumables(held, area);
}

void ActionAreaPetMouth::DoEatAction(Ref<ItemConsumable> food) {
    // A scale sequence still running would compete with the shrinking below for the same scale.
    food->TryKillScaleSequence();
    // Kept by food so that SettleBeforeSaving can finish the tween early. The callback removes its
    // own entry and tests food again, because the item may be gone by the end of the tween.
    eatingScaleDownTweens[food] =
        Tweens::Scale(food->Self(), 0.f, EatSeconds).OnComplete({this, [this, food] {
                                                                     eatingScaleDownTweens.erase(food);
                                                                     if (food) food->Consume();
                                                                 }});
    petVisual->PlayEatAnimation();
    if (const auto effects = food->ExistingEffectManager()) {
        effects->StopDrippingEffect();
        effects->StopSteamingEffect();
        effects->StopCookingEffect();
    }
    // Some consumables are drinks by type, such as a soda can: they go through the eating path but
    // make the drinking sound.
    const bool isDrink = Contains(drinkItemTypes, food->FoodType());
    ItemSoundManager::Instance()->PlayCustomItemSound(isDrink ? SOUNDNAME_DRINKING : SOUNDNAME_EATING, Self());
    if (eatEffect) eatEffect->Play(food->FoodColor());
}

void ActionAreaPetMouth::DoDrinkAction(Ref<ItemGeneralDrinkable> drinkable) {
    ItemSoundManager::Instance()->PlayCustomItemSound(SOUNDNAME_DRINKING, Self());
    if (drinkEffect) drinkEffect->Play(drinkable->LiquidColor());
}

void ActionAreaPetMouth::Drink(Color color) {
    // Calls during a running effect are dropped, which keeps the sound and the eating animation
    // from starting over. Without a drinkEffect nothing happens, not even the sound.
    if (!drinkEffect || drinkEffect->IsPlaying()) return;
    drinkEffect->Play(color);
    ItemSoundManager::Instance()->PlayCustomItemSound(SOUNDNAME_DRINKING, Self());
    petVisual->PlayEatAnimation();
}

void ActionAreaPetMouth::FallDownConsumableHolder(Ref<ItemDraggable> item) {
    InterruptAction(item);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    item->TryKillScaleSequence();
    // Without a parent the holder falls on its own and does not follow the pet's movements.
    item->Self()->SetParent(nullptr);
    // Spent tweens are swept out when another holder falls, so the list does not grow with each
    // meal.
    std::erase_if(fallDownSequences, [](const Tween& fall) { return !fall; });
    fallDownSequences.push_back(Tweens::Sequence(this)
                                    .Append(ItemTweener::ScaleDownItemDraggable(item))
                                    .Join(GetFallDownTween(item))
                                    .OnComplete({this, [this, item] { OnFallDownFinished(item); }}));
}

Tween ActionAreaPetMouth::GetFallDownTween(Ref<ItemDraggable> previousItemDraggable) {
    return Tweens::Move(previousItemDraggable->Self(), Axis::Y, floorPoint->Position().y, FallSeconds)
        .SetEase(Ease::InBack);
}

void ActionAreaPetMouth::OnFallDownFinished(Ref<ItemDraggable> item) {
    // The item may have gone while it was falling.
    if (!item) return;
    item->ToggleObjectChecked(ObjectState::Active, true);
    item->TryToAttach({&TypeOf<ActionAreaSwap>()}, std::nullopt, true);
    // The fall shrank the item, so its full size has to be put back.
    item->Self()->SetLocalScale(1);
}

void ActionAreaPetMouth::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnActionInterrupted(item);
    if (petVisual) petVisual->SetFace(ItemPetFaceType::Normal, 0);
}

void ActionAreaPetMouth::ForceDropItemInMouth() {
    const Ref<ItemDraggable> held = FirstItem();
    if (!held) return;
    InterruptAction(held);
    held->TryToAttach({&TypeOf<ActionAreaPetMouth>()}, std::nullopt, true);
}

void ActionAreaPetMouth::SettleBeforeSaving() {
    ActionAreaSwap::SettleBeforeSaving();
    // Every save, not only the first: what is being eaten or falling must not be saved on its way.
    for (const Tween& fall : std::exchange(fallDownSequences, {})) fall.Complete();
    // Completing a tween erases its entry through the callback in DoEatAction. The loop walks a
    // copy, because erasing from the map itself would invalidate the iterator in use.
    for (const auto& [food, tween] : std::map(eatingScaleDownTweens)) tween.Complete();
}
