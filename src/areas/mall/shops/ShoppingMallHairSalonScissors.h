#pragma once

#include "content/items/wearables/ItemHairCutter.h"
#include "content/props/PropSound.h"
#include "engine/tweens/Tween.h"

/// Scissors whose blades snip once a second while they are carried, and that cut the hair they pass over.
class ShoppingMallHairSalonScissors : public ItemHairCutter {
public:
    static void Describe(Type<ShoppingMallHairSalonScissors>& type);

    void Reset() override;
    void OnObjectDestroyed() override;

    void ToggleCuttingAnimation(bool on);
    bool IsDraggingOverAnimals = false;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    static constexpr const char* itemUseSound = "Item_Scissors";
    static constexpr float leftRotation = -20;
    static constexpr float rightRotation = 20;

    void Open();
    void Close();
    void StopSound();

    Ref<Object> leftSide;
    Ref<Object> rightSide;
    PropSound sound;
    Tween leftTween;
    Tween rightTween;
    bool animate = false;
};
