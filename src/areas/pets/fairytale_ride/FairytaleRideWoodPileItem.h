#pragma once

#include "areas/mall/shops/ItemPackable.h"

class StreetSVGAnimator;

/// A wind-up wooden toy in its box: once unpacked it ticks and bobs, except while a character holds it.
class FairytaleRideWoodPileItem : public ItemPackable {
public:
    static void Describe(Type<FairytaleRideWoodPileItem>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    void UpdateVisual() override;
    void OnDeactivated() override;

    bool IsTicking() const { return soundId >= 0; }
    void PlaySound();
    void StopSound();

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool fromSaveData) override;

private:
    Ref<StreetSVGAnimator> toyAnimation;
    int soundId = -1;
    bool inAnimalHand = false;
};
