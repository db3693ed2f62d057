/*
 * Ties one record to its type and field names in save files, on top of what SaveData describes; a
 * changed string would no longer match existing files.
 */
#include "core/saving/records/areas/HolidayRecords.h"

void ShipNavigationSaveData::Describe(Type<ShipNavigationSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Holiday.ShipNavigationSaveData")
        .Optional("Progress", &ShipNavigationSaveData::Progress)
        .Optional("FirstlyChooseDesert", &ShipNavigationSaveData::FirstlyChooseDesert)
        .Optional("FirstlyChooseAtlantis", &ShipNavigationSaveData::FirstlyChooseAtlantis);
}
