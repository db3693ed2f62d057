#pragma once

#include "areas/street/police_station/RightHandFacing.h"

/// A megaphone: a tap switches it on with its first sound and off with its second. It points away in a right hand.
class ItemMegaphone : public ItemDraggable {
public:
    static void Describe(Type<ItemMegaphone>& type);

    Vec3 GetRotationByType(ItemRotationType type) const override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    bool IsOn() const { return isOn; }

protected:
    void OnItemTap() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    RightHandFacing facing;
    bool isOn = false;
};
