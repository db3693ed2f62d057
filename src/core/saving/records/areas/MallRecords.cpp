/*
 * Describes the stored form of four records, each adding a few optional fields to those of
 * SaveData, which brings the id, the locations and the keeping of unknown members. The strings are
 * file format, so a renamed member must keep its old string.
 */
#include "core/saving/records/areas/MallRecords.h"

void ToyStoreStageSaveData::Describe(Type<ToyStoreStageSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Mall.ToyStoreStageSaveData")
        .Optional("CurtainOpen", &ToyStoreStageSaveData::CurtainOpen)
        .Optional("SpeakerOn", &ToyStoreStageSaveData::SpeakerOn)
        .Optional("BackgroundIndex", &ToyStoreStageSaveData::BackgroundIndex);
}

void ToyStoreTrainSaveData::Describe(Type<ToyStoreTrainSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Mall.ToyStoreTrainSaveData")
        .Optional("LocalPosition", &ToyStoreTrainSaveData::LocalPosition)
        .Optional("Driving", &ToyStoreTrainSaveData::Driving);
}

// Neither the type name, which lacks the usual ending, nor the small letter of `index` may be
// brought in line with the other records, since files hold them as they are.
void PhotoboothData::Describe(Type<PhotoboothData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Mall.PhotoboothData").Optional("index", &PhotoboothData::index);
}

void ToiletSaveData::Describe(Type<ToiletSaveData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Mall.ToiletSaveData").Optional("isOpen", &ToiletSaveData::isOpen);
}
