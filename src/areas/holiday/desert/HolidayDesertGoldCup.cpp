/*
 * Passes the drink's colour on to a second sprite, but only when the base class reports success,
 * so a refused fill or sip leaves the tint alone.
 */
#include "areas/holiday/desert/HolidayDesertGoldCup.h"

#include "engine/drawing/VectorSprite.h"

void HolidayDesertGoldCup::Describe(Type<HolidayDesertGoldCup>& type) {
    type.Base<ItemDrinkable>().Required("otherSVG", &HolidayDesertGoldCup::otherSVG);
}

bool HolidayDesertGoldCup::Consume() {
    const bool consumed = ItemDrinkable::Consume();
    if (consumed) otherSVG->SetTint(Color::White());
    return consumed;
}

bool HolidayDesertGoldCup::Fill(Color color, bool playSound) {
    const bool filled = ItemDrinkable::Fill(color, playSound);
    if (filled) otherSVG->SetTint(color);
    return filled;
}
