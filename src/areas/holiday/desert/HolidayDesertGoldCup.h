#pragma once

#include "content/items/drinks/ItemDrinkable.h"

class VectorSprite;

/// The temple's gold cup: its gem glows in the colour of what it holds, and goes pale when it is drunk.
class HolidayDesertGoldCup : public ItemDrinkable {
public:
    static void Describe(Type<HolidayDesertGoldCup>& type);

    bool Consume() override;
    bool Fill(Color color, bool playSound) override;

private:
    Ref<VectorSprite> otherSVG;
};
