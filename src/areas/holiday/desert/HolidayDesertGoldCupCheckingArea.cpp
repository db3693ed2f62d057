/*
 * An attach area with a water sprite that other code can tint; the colour is kept nowhere else in
 * this class.
 */
#include "areas/holiday/desert/HolidayDesertGoldCupCheckingArea.h"

#include "engine/drawing/VectorSprite.h"

void HolidayDesertGoldCupCheckingArea::Describe(Type<HolidayDesertGoldCupCheckingArea>& type) {
    type.Base<ActionAreaAttach>().Required("water", &HolidayDesertGoldCupCheckingArea::water);
}

void HolidayDesertGoldCupCheckingArea::ChangeColor(Color color) {
    water->SetTint(color);
}
