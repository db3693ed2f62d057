#include "core/saving/records/areas/HolidayRecords.h"

void IceHockeySaveData::Describe(Type<IceHockeySaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Holiday.IceHockeySaveData")
        .Optional("SVGIndex", &IceHockeySaveData::SVGIndex);
}

void SkiSaveData::Describe(Type<SkiSaveData>& type) {
    type.Base<ItemSaveData>().StoredAs("QZ.Oddmere.Holiday.SkiSaveData").Optional("SVGIndex", &SkiSaveData::SVGIndex);
}

void WildAnimalSaveData::Describe(Type<WildAnimalSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Holiday.WildAnimalSaveData")
        .Optional("wildAnimalType", &WildAnimalSaveData::wildAnimalType);
}

void ShipNavigationSaveData::Describe(Type<ShipNavigationSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Holiday.ShipNavigationSaveData")
        .Optional("Progress", &ShipNavigationSaveData::Progress)
        .Optional("FirstlyChooseDesert", &ShipNavigationSaveData::FirstlyChooseDesert)
        .Optional("FirstlyChooseAtlantis", &ShipNavigationSaveData::FirstlyChooseAtlantis);
}
