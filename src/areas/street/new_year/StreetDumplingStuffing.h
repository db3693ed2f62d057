#pragma once

#include "areas/street/new_year/StreetDumplingFood.h"

/// One portion of dumpling stuffing, as it is taken from the bowl.
class StreetDumplingStuffing : public StreetDumplingFood {
public:
    static void Describe(Type<StreetDumplingStuffing>& type);
};
