/*
 * Registers the stuffing type on top of StreetDumplingFood, adding no fields.
 */
#include "areas/street/new_year/StreetDumplingStuffing.h"

void StreetDumplingStuffing::Describe(Type<StreetDumplingStuffing>& type) {
    type.Base<StreetDumplingFood>();
}
