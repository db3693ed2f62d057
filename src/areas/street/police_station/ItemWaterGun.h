#pragma once

#include "areas/street/police_station/ItemHeldEffect.h"
#include "areas/street/police_station/RightHandFacing.h"
#include "content/props/PropSound.h"

/// A water gun that squirts while a character holds it who is awake and out of the dock. It points away in a right
/// hand.
class ItemWaterGun : public ItemHeldEffect {
public:
    static void Describe(Type<ItemWaterGun>& type);

    Vec3 GetRotationByType(ItemRotationType type) const override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void TryPlayEffect() override;
    void StopEffect() override;
    bool IsJetSounding() const { return jet.IsTracked(); }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    RightHandFacing facing;
    PropSound jet;
};
