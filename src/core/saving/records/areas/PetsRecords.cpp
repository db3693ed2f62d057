/*
 * Ties the Pets record to its base and stored name.
 */
#include "core/saving/records/areas/PetsRecords.h"

void OddmerePetsSaveData::Describe(Type<OddmerePetsSaveData>& type) {
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Pets.OddmerePetsSaveData");
}
