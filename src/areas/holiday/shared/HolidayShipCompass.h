#pragma once

#include "core/items/ItemDraggable.h"

class StreetSVGAnimator;

/// The ship's compass: a tap sets its needle swinging.
class HolidayShipCompass : public ItemDraggable {
public:
    static void Describe(Type<HolidayShipCompass>& type);

protected:
    void OnItemTap() override;
    /// The tap that unwraps it also sets the needle spinning.
    bool ActsOnUnwrappingTap() const override { return true; }

private:
    Ref<StreetSVGAnimator> animator;
};
