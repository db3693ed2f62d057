#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;

/// A megaphone: a tap switches its sound waves on or off, and it turns to face out of a left hand.
class BeachMegaphoneItem : public ItemDraggable {
public:
    static void Describe(Type<BeachMegaphoneItem>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    Vec3 GetRotationByType(ItemRotationType type) const override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;

    void ToggleEffect(bool on);
    bool IsOn() const { return isOn; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;
    void OnItemTap() override;
    /// The tap that unwraps it switches it on as well.
    bool ActsOnUnwrappingTap() const override { return true; }

private:
    Ref<EffectController> effect;
    bool isOn = false;
};
