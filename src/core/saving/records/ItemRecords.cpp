/*
 * Ties two item records to the names they have in save files, on top of the fields that
 * ItemSaveData describes. The strings are file format and must stay even when a member is renamed.
 */
#include "core/saving/records/ItemRecords.h"

void ConsumeableSaveData::Describe(Type<ConsumeableSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.ConsumeableSaveData")
        .Optional("foodType", &ConsumeableSaveData::foodType)
        .Optional("foodSVGIndex", &ConsumeableSaveData::foodSVGIndex);
}

void DrinkableSaveData::Describe(Type<DrinkableSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.DrinkableSaveData")
        .Optional("isEmpty", &DrinkableSaveData::isEmpty)
        .Optional("liquidColor", &DrinkableSaveData::liquidColor)
        .Optional("DrinkEffectType", &DrinkableSaveData::DrinkEffectType);
}
