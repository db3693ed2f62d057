/*
 * Cooks in two strands that Toggle starts together: the water is tinted by the foods in cookArea,
 * and each bubble animation runs in a chain of delayed calls. A bubble's end schedules its next
 * one while isCooking holds. Food added during cooking tints the water at once; food added before
 * waits for Toggle(true).
 */
#include "areas/holiday/forest/ItemHolidayForestPot.h"

#include "common/drag/QZDrag2D.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/food/ItemConsumable.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

namespace {
// Each channel, alpha included, grows by half and is capped at 1: 0.4 becomes 0.6, and 0.8 becomes
// 1 rather than 1.2.
Color Brighter(Color color) {
    const auto channel = [](float value) { return std::min(value * 1.5f, 1.f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}
} // namespace

void ItemHolidayForestPot::Describe(Type<ItemHolidayForestPot>& type) {
    type.Base<ItemDraggable>()
        .Required("cookArea", &ItemHolidayForestPot::cookArea)
        .Required("waterSVGs", &ItemHolidayForestPot::waterSVGs)
        .Optional("cookingAnimations", &ItemHolidayForestPot::cookingAnimations)
        .Optional("defaultColor", &ItemHolidayForestPot::defaultColor)
        .Action("Toggle", &ItemHolidayForestPot::Toggle);
}

void ItemHolidayForestPot::Initialize() {
    ItemDraggable::Initialize();
    if (drag) drag->SetEnabled(true);
    UpdateWaterColor(defaultColor);
    cookedFoodTypes.clear();
    for (const auto& animation : cookingAnimations)
        animation->OnComplete.Bind(this, &ItemHolidayForestPot::OnBubbleAnimationComplete);
    // Drops calls left from an earlier use, so no old bubble starts in the fresh pot.
    ClearInvokeDic();
}

void ItemHolidayForestPot::Toggle(bool isCook) {
    isCooking = isCook;
    if (isCook)
        TryToCook();
    else
        StopCook();
}

// Bubbles get a brighter tint than the water, so they stand out against it.
void ItemHolidayForestPot::UpdateWaterColor(Color waterColor) {
    for (const auto& water : waterSVGs) water->SetTint(waterColor);
    for (const auto& animation : cookingAnimations)
        if (const auto sprite = animation->SvgRender()) sprite->SetTint(Brighter(waterColor));
}

Color ItemHolidayForestPot::GetWaterColor() const {
    // Starts from the tint the water has now, so colours build up. A channel at 1.0 meeting a food
    // at 0.5 becomes 0.75, and a second food at 0.8 then makes it 0.9.
    Color color = waterSVGs.empty() ? defaultColor : waterSVGs.front()->Tint();
    for (const Ref<SaveableObject>& held : cookArea->PossessedObjects()) {
        // Only food colours the water; anything else in the pot is skipped.
        const auto food = held.As<ItemConsumable>();
        if (!food || Contains(cookedFoodTypes, food->FoodType())) continue;
        color = Brighter(color * food->FoodColor());
    }
    return color;
}

void ItemHolidayForestPot::TryToCook() {
    UpdateWaterColor(GetWaterColor());
    // Separate random waits keep the bubbles from rising in unison.
    for (const auto& animation : cookingAnimations) ScheduleBubble(animation, 0.5f, 2);
}

// Waiting calls are filed under the object's name, so the animations need distinct names; two
// alike would cancel each other's bubble.
void ItemHolidayForestPot::ScheduleBubble(Ref<StreetSVGAnimator> animation, float low, float high) {
    // A bubble waiting already is replaced, and its call cancelled, so none outlives StopCook.
    Pending& pending = invokeDic[animation->Self()->Name()];
    pending.Cancel();
    pending =
        CallLater("Bubble", Random::Range(low, high), {this, [this, animation] { PlayBubbleAnimation(animation); }});
}

void ItemHolidayForestPot::PlayBubbleAnimation(Ref<StreetSVGAnimator> animation) {
    animation->Self()->SetActive(true);
    animation->Restart();
}

void ItemHolidayForestPot::OnBubbleAnimationComplete(Ref<StreetSVGAnimator> animation) {
    // This test ends the chain: a bubble still running when StopCook is called plays out and is
    // not followed by another.
    if (isCooking) ScheduleBubble(animation, 0.5f, 1);
}

void ItemHolidayForestPot::StopCook() {
    isCooking = false;
    for (auto& [name, pending] : invokeDic) pending.Cancel();
}

void ItemHolidayForestPot::ClearInvokeDic() {
    for (auto& [name, pending] : invokeDic) pending.Cancel();
    invokeDic.clear();
}

int ItemHolidayForestPot::PendingBubbles() const {
    // Entries stay in the map after they fire or are cancelled, so its size would count too many.
    return int(std::ranges::count_if(invokeDic, [](const auto& entry) { return entry.second.IsPending(); }));
}

void ItemHolidayForestPot::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    if (!isCooking) return;
    // Must come before the type is recorded below, or GetWaterColor would skip the new food and
    // the water would not take its colour.
    TryToCook();
    if (const auto food = item.As<ItemConsumable>(); food && !Contains(cookedFoodTypes, food->FoodType()))
        cookedFoodTypes.push_back(food->FoodType());
}

void ItemHolidayForestPot::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    StopCook();
}

void ItemHolidayForestPot::Reset() {
    ItemDraggable::Reset();
    UpdateWaterColor(defaultColor);
    ClearInvokeDic();
    cookedFoodTypes.clear();
}
