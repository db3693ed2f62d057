#pragma once

#include "core/items/ItemDraggable.h"

class StreetSVGAnimator;

/// The ship's compass: a tap sets its needle swinging.
class HolidayShipCompass : public ItemDraggable {
public:
    static void Describe(Type<HolidayShipCompass>& type);

protected:
    void OnItemTap() override;

private:
    Ref<StreetSVGAnimator> animator;
};
