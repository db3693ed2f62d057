/*
 * Ties three save records to the names they have on disk, through the same Describe pattern for
 * each. The quoted type and field names are what existing files hold, so a member may be renamed
 * here but its string may not.
 */
#include "areas/street/house/HouseRecords.h"

#include "engine/Prelude.h"

void StreetHouse1SofaSaveData::Describe(Type<StreetHouse1SofaSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Street.StreetHouse1SofaSaveData")
        .Optional("isOpen", &StreetHouse1SofaSaveData::isOpen);
}

void StreetHouse1WashingMachineData::Describe(Type<StreetHouse1WashingMachineData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Street.StreetHouse1WashingMachineData")
        .Optional("isOpen", &StreetHouse1WashingMachineData::isOpen)
        .Optional("washedItemDic", &StreetHouse1WashingMachineData::washedItemDic);
}

void RadioSaveData::Describe(Type<RadioSaveData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Street.RadioSaveData").Optional("isOn", &RadioSaveData::isOn);
}
