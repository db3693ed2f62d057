#include "core/saving/records/areas/PetsRecords.h"

void CTFilmSaveData::Describe(Type<CTFilmSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Pets.CTFilmSaveData")
        .Optional("filmType", &CTFilmSaveData::filmType);
}

void FirstAidCenterInjectorSaveData::Describe(Type<FirstAidCenterInjectorSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Pets.FirstAidCenterInjectorSaveData")
        .Optional("pistonLocalPosition", &FirstAidCenterInjectorSaveData::pistonLocalPosition)
        .Optional("color", &FirstAidCenterInjectorSaveData::color);
}

void BandagePatchSaveData::Describe(Type<BandagePatchSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Pets.BandagePatchSaveData")
        .Optional("color", &BandagePatchSaveData::color);
}

void TransfuseBottleData::Describe(Type<TransfuseBottleData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Pets.TransfuseBottleData")
        .Optional("positionIndex", &TransfuseBottleData::positionIndex);
}

void OddmerePetsSaveData::Describe(Type<OddmerePetsSaveData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Pets.OddmerePetsSaveData");
}
