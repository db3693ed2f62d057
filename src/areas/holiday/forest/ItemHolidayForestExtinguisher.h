/*
 * Declares an item with no spraying flag of its own: the state lives in which of the two pictures
 * is active.
 */
#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;

/// The fire extinguisher: it sprays while it is dragged.
class ItemHolidayForestExtinguisher : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayForestExtinguisher>& type);

    void Initialize() override;
    void Reset() override;

    void ToggleState(bool isOn);
    bool IsSpraying() const;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;

private:
    // Stops the effect and shows the idle picture; harmless to repeat when already idle.
    void Rest();

    Ref<Object> svgIdle;
    Ref<Object> svgRunning;
    Ref<EffectController> effect;
};
