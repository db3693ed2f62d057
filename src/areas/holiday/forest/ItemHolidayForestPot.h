/*
 * Declares the pot's cooking state and the calls that drive it. The campfire switches cooking
 * through Toggle, while leaving an area stops it from inside.
 */
#pragma once

#include "core/items/ItemDraggable.h"
#include "core/items/food/FoodItemTypes.h"

#include <map>

class StreetSVGAnimator;
class VectorSprite;

/// The camp pot: over the fire its water takes the colours of the foods in it, and it bubbles.
class ItemHolidayForestPot : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayForestPot>& type);

    void Initialize() override;
    void Reset() override;

    void Toggle(bool isCook);
    void UpdateWaterColor(Color waterColor);
    Color GetWaterColor() const;
    void TryToCook();
    void StopCook();
    void ClearInvokeDic();
    void PlayBubbleAnimation(Ref<StreetSVGAnimator> animation);
    void OnBubbleAnimationComplete(Ref<StreetSVGAnimator> animation);
    bool IsCooking() const { return isCooking; }
    int PendingBubbles() const;

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

private:
    void ScheduleBubble(Ref<StreetSVGAnimator> animation, float low, float high);

    Ref<ActionAreaAttach> cookArea;
    std::vector<Ref<VectorSprite>> waterSVGs;
    std::vector<Ref<StreetSVGAnimator>> cookingAnimations;
    // The water's tint after Initialize and Reset, and the starting colour when there are no water
    // pictures.
    Color defaultColor = Color::White();
    bool isCooking = false;
    // The latest bubble call of each animation, by object name.
    std::map<std::string, Pending> invokeDic;
    // Food types GetWaterColor leaves out because the water already has their colour.
    std::vector<FoodItemTypes> cookedFoodTypes;
};
