/*
 * Describes how the Street records are stored: each builds on the item record, gives the name it
 * is stored under, and lists its own fields as optional entries.
 */
#include "core/saving/records/areas/StreetRecords.h"

void LockSaveData::Describe(Type<LockSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Street.LockSaveData")
        .Optional("isUnlocked", &LockSaveData::isUnlocked);
}

// The key is isLighten here but isLighted for the sparkler, so the two can't be swapped.
void StreetLanternSaveData::Describe(Type<StreetLanternSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Street.StreetLanternSaveData")
        .Optional("typeIndex", &StreetLanternSaveData::typeIndex)
        .Optional("isLighten", &StreetLanternSaveData::isLighten);
}

void StreetSparklerSaveData::Describe(Type<StreetSparklerSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Street.StreetSparklerSaveData")
        .Optional("svgIndex", &StreetSparklerSaveData::svgIndex)
        .Optional("isLighted", &StreetSparklerSaveData::isLighted);
}
