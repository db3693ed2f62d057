#include "core/saving/records/ItemRecords.h"

void BookSaveData::Describe(Type<BookSaveData>& type) {
    type.Base<ItemSaveData>().StoredAs("QZ.Oddmere.Core.BookSaveData").Optional("bookType", &BookSaveData::bookType);
}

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

void ExamPaperSaveData::Describe(Type<ExamPaperSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.ExamPaperSaveData")
        .Optional("paperIndex", &ExamPaperSaveData::paperIndex);
}

void FlowerSaveData::Describe(Type<FlowerSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.FlowerSaveData")
        .Optional("flowerType", &FlowerSaveData::flowerType);
}

void HairSpraySaveData::Describe(Type<HairSpraySaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.HairSpraySaveData")
        .Optional("sprayColor", &HairSpraySaveData::sprayColor);
}

void WearableSaveData::Describe(Type<WearableSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.WearableSaveData")
        .Optional("costumeType", &WearableSaveData::costumeType);
}

void SnowManScarfSaveData::Describe(Type<SnowManScarfSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.SnowManScarfSaveData")
        .Optional("isWeared", &SnowManScarfSaveData::isWeared);
}

void StatueSaveData::Describe(Type<StatueSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.StatueSaveData")
        .Optional("StatueIndex", &StatueSaveData::StatueIndex);
}

void LetterBoxSaveData::Describe(Type<LetterBoxSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.LetterBoxSaveData")
        .Optional("letterID", &LetterBoxSaveData::letterID);
}

void PetNecklaceSaveData::Describe(Type<PetNecklaceSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.PetNecklaceSaveData")
        .Optional("necklaceType", &PetNecklaceSaveData::necklaceType);
}
