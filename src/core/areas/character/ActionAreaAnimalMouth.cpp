/*
 * Feeds a character: TriggerAction admits only an item with something to consume on it, the item
 * moves to the mouth, and OnItemPositioned consumes what it finds and drops the holder. Food
 * shrinks in a tween and is consumed when that ends, while a drink is consumed at once. The tweens
 * of shrinking and falling are kept in mealTweens, so that SettleBeforeSaving can complete them.
 * Faces, sounds and effects run alongside, and falling asleep stops the brushing.
 */
#include "core/areas/character/ActionAreaAnimalMouth.h"

#include "common/sound/SoundName.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/drinks/ItemDrinkableSpecialEffectPlayer.h"
#include "content/items/drinks/ItemGeneralDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/ItemTweener.h"
#include "core/items/food/ItemConsumable.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

constexpr float ShrinkSeconds = 1;
constexpr float DrinkSmileSeconds = 1;
constexpr float BrushSeconds = 1;
constexpr std::array DrinkItemTypes{FoodItemTypes::Fruitjuice, FoodItemTypes::Sodacan, FoodItemTypes::Water,
                                    FoodItemTypes::Milk};

// Null for what is no drink, and also for a cup that is empty or not consumable at the moment.
Ref<ItemGeneralDrinkable> AsDrink(Ref<ItemDraggable> item) {
    const auto cup = item.As<ItemGeneralDrinkable>();
    return cup && cup->IsConsumable() && !cup->IsEmpty() ? cup : nullptr;
}

} // namespace

void ActionAreaAnimalMouth::Describe(Type<ActionAreaAnimalMouth>& type) {
    type.Base<ActionArea>()
        .Optional("parentAnimal", &ActionAreaAnimalMouth::parentAnimal)
        .Optional("animalHandSlots", &ActionAreaAnimalMouth::animalHandSlots)
        .Derived("eatEffect", &ActionAreaAnimalMouth::eatEffect)
        .Derived("drinkEffect", &ActionAreaAnimalMouth::drinkEffect)
        .Required("toothBrushEffect", &ActionAreaAnimalMouth::toothBrushEffect)
        .Derived("drinkableEffect", &ActionAreaAnimalMouth::drinkableEffect)
        .Optional("fallDownDuration", &ActionAreaAnimalMouth::fallDownDuration);
}

void ActionAreaAnimalMouth::Initialize() {
    ActionArea::Initialize();
    if (!parentAnimal) parentAnimal = GetInParents<Animal>();
    parentAnimal->GetAnimalVisual()->OnFaceTypeChanged.Bind(this, &ActionAreaAnimalMouth::OnFaceTypeChanged);
    SettleAtEverySave();
}

// Follows holders downwards: for a tray with a plate with food on it, the answer comes from the
// food. A wrapped thing ends the search with false, whatever is inside.
bool ActionAreaAnimalMouth::ContainsConsumables(Ref<ItemDraggable> parent) {
    if (parent->IsWrapped()) return false;
    if (const auto food = parent.As<ItemConsumable>(); food && food->CanConsume()) return true;
    if (AsDrink(parent)) return true;
    // Only the first thing on a holder decides.
    for (const auto& area : parent->GetSaveableAreas()) {
        if (area->CurrentState() != ObjectState::Active) continue;
        if (const auto items = area->PossessedItems(); !items.empty()) return ContainsConsumables(items.front());
    }
    return false;
}

bool ActionAreaAnimalMouth::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    return item && ContainsConsumables(item) && ActionArea::TriggerAction(item, useTween, desiredPosition);
}

Tween ActionAreaAnimalMouth::DoPlaceSequence(Ref<ItemDraggable> item) {
    return ItemTweener::MoveItemDraggable(item, Vec2(0), true, {this, &ActionAreaAnimalMouth::OnItemPositioned});
}

void ActionAreaAnimalMouth::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionArea::OnItemPositioned(item);
    ConsumeConsumables(item, this);
    // Unwrapped food has been dealt with above; anything else, such as a plate, is still held here
    // and has to fall.
    if (!item.Is<ItemConsumable>() || item->IsWrapped()) FallDownConsumableHolder(item);
}

// parentArea is the area that holds the consumable at this level, since that is the one that must
// release it: the mouth for the item itself, the plate's own area for food on a plate.
void ActionAreaAnimalMouth::ConsumeConsumables(Ref<ItemDraggable> consumable, Ref<ActionArea> parentArea) {
    if (consumable->IsWrapped()) return;
    if (const auto food = consumable.As<ItemConsumable>()) {
        // The food lives on for the second in which it shrinks, so it is switched off and taken
        // out of its area first.
        food->ToggleObjectChecked(ObjectState::InActive, true);
        parentArea->InterruptAction(food);
        return DoEatAction(food);
    }
    if (const auto drink = AsDrink(consumable)) {
        // DoDrinkAction reads the colour and the effect type from the cup, so it runs before the
        // cup is consumed.
        DoDrinkAction(drink);
        drink->Consume();
    }
    // A drink does not end the walk as food does: what lies on the cup's own areas is consumed
    // too.
    for (const auto& area : consumable->GetSaveableAreas())
        for (const auto& item : area->PossessedItems()) ConsumeConsumables(item, area);
}

void ActionAreaAnimalMouth::DoEatAction(Ref<ItemConsumable> food) {
    // Several foods on one plate come here one after another, so each restarts the chewing instead
    // of adding a second routine.
    chewing.Cancel();
    chewing = StartRoutine(Chew());
    food->TryKillScaleSequence();
    // Consume waits for the end of the tween, so that the food is seen to shrink to nothing first.
    TrackMealTween(Tweens::Scale(food->Self(), 0.f, ShrinkSeconds).OnComplete({food, [food] { food->Consume(); }}));
    if (const auto effects = food->ExistingEffectManager()) {
        effects->StopDrippingEffect();
        effects->StopCookingEffect();
        effects->StopSteamingEffect();
    }
    // One sound and one effect serve a whole plate: a further food that finds them playing adds
    // none, and the colour stays that of the first.
    if (!eatingSound.IsPlaying()) {
        const bool isDrink = Contains(DrinkItemTypes, food->FoodType());
        eatingSound.PlayAsItem(isDrink ? "Drinking"_sound : "Eating"_sound, Self());
    }
    if (eatEffect && !eatEffect->IsPlaying()) eatEffect->Play(food->FoodColor());
}

Routine ActionAreaAnimalMouth::Chew() {
    for (int bite = 0; bite < 2; ++bite) {
        parentAnimal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy, 0.25f);
        co_await Seconds{0.5f};
    }
}

void ActionAreaAnimalMouth::DoDrinkAction(Ref<ItemGeneralDrinkable> drinkable) {
    ToggleAnimalFace(true, DrinkSmileSeconds);
    ItemSoundManager::Instance()->PlayCustomItemSound("Drinking"_sound, Self());
    if (drinkEffect) drinkEffect->Play(drinkable->LiquidColor());
    if (!drinkableEffect) return;
    Log::Info("play effect {}", EnumName(drinkable->EffectType()));
    drinkableEffect->PlayEffect(drinkable->EffectType(), drinkable->LiquidColor());
}

void ActionAreaAnimalMouth::FallDownConsumableHolder(Ref<ItemDraggable> item) {
    InterruptAction(item);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    item->TryKillScaleSequence();
    // Without a parent, the item no longer follows the mouth while it falls.
    item->Self()->SetParent(nullptr);
    // Scaling and falling run together, and OnFallDownFinished comes after both.
    TrackMealTween(Tweens::Sequence(this)
                       .Append(ItemTweener::ScaleDownItemDraggable(item))
                       .Join(GetFallDownTween(item))
                       .OnComplete({this, [this, item] { OnFallDownFinished(item); }}));
}

Tween ActionAreaAnimalMouth::GetFallDownTween(Ref<ItemDraggable> previousItemDraggable) {
    constexpr float HurriedSeconds = 0.1f;
    const Ref<Object> object = previousItemDraggable->Self();
    // A little below the character's origin: with the origin at y = 3, the item falls to 2.9.
    const float ground = parentAnimal->Self()->Position().y - 0.1f;
    if (OddmereLoader::IsLoading()) return Tweens::Move(object, Axis::Y, ground, HurriedSeconds).SetEase(Ease::InBack);
    // The first empty hand is only aimed at, not reserved; the item looks for its place when the
    // fall is over.
    for (const auto& hand : animalHandSlots)
        if (hand->IsEmpty())
            return Tweens::Move(object, hand->Self()->Position(), fallDownDuration).SetEase(Ease::InBack);
    return Tweens::Move(object, Axis::Y, ground, fallDownDuration).SetEase(Ease::InBack);
}

// Undoes the state of the fall: the item is active again before it looks for a place, and its
// scale returns to 1.
void ActionAreaAnimalMouth::OnFallDownFinished(Ref<ItemDraggable> item) {
    item->ToggleObjectChecked(ObjectState::Active, true);
    item->TryToAttach({}, std::nullopt, true);
    item->Self()->SetLocalScale(1);
}

void ActionAreaAnimalMouth::TrackMealTween(Tween tween) {
    // Handles of tweens that are over are swept out at each addition, so the list does not grow
    // with every meal.
    std::erase_if(mealTweens, [](Tween earlier) { return !earlier; });
    mealTweens.push_back(tween);
}

void ActionAreaAnimalMouth::SettleBeforeSaving() {
    // Arrivals come first, because completing one can start meal tweens, which the next line then
    // completes as well.
    CompletePositionSequences();
    // The list is emptied before the loop, so that a callback which tracks a new tween does not
    // change the vector being walked.
    for (const Tween& tween : std::exchange(mealTweens, {})) tween.Complete();
}

void ActionAreaAnimalMouth::Drink(Color color) {
    // While the effect plays, a further call does nothing, so smile and sound do not start again
    // either.
    if (!drinkEffect || drinkEffect->IsPlaying()) return;
    drinkEffect->Play(color);
    parentAnimal->GetAnimalVisual()->SetFace(AnimalFaceType::Happy, DrinkSmileSeconds);
    ItemSoundManager::Instance()->PlayCustomItemSound("Drinking"_sound, Self());
}

void ActionAreaAnimalMouth::ToggleToothBrushEffect(bool enabled) {
    // A repeated call neither restarts the effect nor extends the second that is already running.
    if (enabled && toothBrushEffect->IsPlaying()) return;
    toothBrushOff.Cancel();
    ToggleAnimalFace(enabled, 0);
    if (!enabled) return toothBrushEffect->Stop();
    toothBrushEffect->Play();
    toothBrushOff = CallAfter(BrushSeconds, {this, [this] { ToggleToothBrushEffect(false); }});
}

void ActionAreaAnimalMouth::ToggleAnimalFace(bool isHappy, float time) {
    const auto visual = parentAnimal->GetAnimalVisual();
    if (visual->GetAnimalFaceType() != AnimalFaceType::Sleeping)
        visual->SetFace(isHappy ? AnimalFaceType::Happy : AnimalFaceType::Normal, time);
}

void ActionAreaAnimalMouth::OnFaceTypeChanged(AnimalFaceType face) {
    if (face != AnimalFaceType::Sleeping) return;
    // The delayed switch-off is cancelled along with the effect, so nothing is left to act on the
    // sleeper's face later.
    toothBrushOff.Cancel();
    toothBrushEffect->Stop();
}
