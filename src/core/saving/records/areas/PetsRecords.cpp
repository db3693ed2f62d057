#include "core/saving/records/areas/PetsRecords.h"

void OddmerePetsSaveData::Describe(Type<OddmerePetsSaveData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Pets.OddmerePetsSaveData");
}

void CafeIcecreamBallSaveData::Describe(Type<CafeIcecreamBallSaveData>& type) {
    type.Base<ConsumeableSaveData>()
        .StoredAs("QZ.Oddmere.Pets.CafeIcecreamBallSaveData")
        .Optional("Flavor", &CafeIcecreamBallSaveData::Flavor)
        .Optional("SlotAngle", &CafeIcecreamBallSaveData::SlotAngle);
}
