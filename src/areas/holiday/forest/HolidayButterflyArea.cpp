/*
 * A plain attach area whose type alone tells ItemWildAnimal it is caught.
 */
#include "areas/holiday/forest/HolidayButterflyArea.h"

void HolidayButterflyArea::Describe(Type<HolidayButterflyArea>& type) {
    type.Base<ActionAreaAttach>();
}
