#pragma once

#include "core/items/ItemDraggable.h"

class ToggleActiveHelper;

/// A candle, a torch or a screen that is switched each time it is picked up.
class StreetHouse1LightingItem : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1LightingItem>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;

protected:
    void HandleOnDragStartSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void DoToggle();
    void ResetLight();

    Ref<ToggleActiveHelper> toggleActiveHelper;
};
