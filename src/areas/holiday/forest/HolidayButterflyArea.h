#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The butterfly net's bag: a creature in it counts as caught.
class HolidayButterflyArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayButterflyArea>& type);
};
