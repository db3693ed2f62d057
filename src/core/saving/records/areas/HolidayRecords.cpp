#include "core/saving/records/areas/HolidayRecords.h"

void DesertPotteryPotSaveData::Describe(Type<DesertPotteryPotSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Holiday.DesertPotteryPotSaveData")
        .Optional("baked", &DesertPotteryPotSaveData::baked)
        .Optional("broken", &DesertPotteryPotSaveData::broken)
        .Optional("typeList", &DesertPotteryPotSaveData::typeList)
        .Optional("colorList", &DesertPotteryPotSaveData::colorList);
}

void HolidayDesertTempleLotusSaveData::Describe(Type<HolidayDesertTempleLotusSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Holiday.HolidayDesertTempleLotusSaveData")
        .Optional("index", &HolidayDesertTempleLotusSaveData::index);
}

void ShipNavigationSaveData::Describe(Type<ShipNavigationSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Holiday.ShipNavigationSaveData")
        .Optional("Progress", &ShipNavigationSaveData::Progress)
        .Optional("FirstlyChooseDesert", &ShipNavigationSaveData::FirstlyChooseDesert)
        .Optional("FirstlyChooseAtlantis", &ShipNavigationSaveData::FirstlyChooseAtlantis);
}
