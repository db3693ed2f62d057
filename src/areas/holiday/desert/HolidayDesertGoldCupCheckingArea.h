#pragma once

#include "core/areas/ActionAreaAttach.h"

class VectorSprite;

/// The basin that the gold cup stands in, whose water can take a colour.
class HolidayDesertGoldCupCheckingArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayDesertGoldCupCheckingArea>& type);

    void ChangeColor(Color color);

private:
    Ref<VectorSprite> water;
};
