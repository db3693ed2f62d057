#pragma once

#include "content/items/wearables/ItemHairCutter.h"
#include "content/props/PropSound.h"
#include "engine/tweens/Tween.h"

class EffectController;

/// An electric clipper. A tap switches it on and it buzzes where it lies; carried for longer it buzzes only while it
/// moves. In the hand of a character who is awake and out of the dock it keeps buzzing.
class ShoppingMallHairSalonShaver : public ItemHairCutter {
public:
    static void Describe(Type<ShoppingMallHairSalonShaver>& type);

    void Reset() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnDeactivated() override;

    void ToggleAnimation(bool on);
    void TryStartPlaying();
    void StopPlaying();
    bool IsOn() const { return isOn; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    static constexpr const char* soundName = "Item_ElectricClipper";

    void LeaveAnimal();

    Ref<Object> svg;
    Ref<EffectController> effect;
    Tween shakeTween;
    bool isOn = false;
    /// When the running drag began; negative without one.
    float dragStartT = -1;
    float tapTriggerTime = 0.2f;
    PropSound sound;
    Ref<Animal> parentAnimal;
};
