/*
 * Runs the base tap handling, then restarts the animator unless it is still playing, so quick taps
 * don't cut a swing short.
 */
#include "areas/holiday/shared/HolidayShipCompass.h"

#include "content/props/animation/StreetSVGAnimator.h"

void HolidayShipCompass::Describe(Type<HolidayShipCompass>& type) {
    type.Base<ItemDraggable>().Required("animator", &HolidayShipCompass::animator);
}

void HolidayShipCompass::OnItemTap() {
    ItemDraggable::OnItemTap();
    if (!animator->IsPlaying()) animator->Restart();
}
