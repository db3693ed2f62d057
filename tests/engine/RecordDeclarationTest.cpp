// Classes that declare records are checked when they are described, before any save is read: a record name that two
// classes declare with other fields, a field that a record would hold twice, saved fields without a record or a record
// without saved fields stops the program with the names.
#include "engine/data/Type.h"

#include <gtest/gtest.h>

namespace {

struct PlantedRecord {
    static void Describe(Type<PlantedRecord>& type) {
        type.StoredAs("Test.PlantedRecord").Optional("ItemId", &PlantedRecord::ItemId);
    }
    int ItemId = 0;
};

/// Classes whose descriptions are given by the cases below, and which no name finds.
struct Ball {
    bool isClicked = false;
    int bounces = 0;
};
struct Kite : Ball {};

template <class T, void (*Plant)(Type<T>&)> const TypeInfo* Planted() {
    static const TypeInfo info(
        typeid(T),
        [](TypeInfo& described) {
            Type<T> type(described);
            Plant(type);
        },
        nullptr, {}, false);
    return &info;
}

template <class T> void Clicked(Type<T>& type) {
    type.template RecordBase<PlantedRecord>().Record("Test.BallSaveData").Saved("isClicked", &T::isClicked);
}
void BouncesUnderTheSameName(Type<Kite>& type) {
    type.RecordBase<PlantedRecord>().Record("Test.BallSaveData").Saved("isClicked", &Kite::bounces);
}
void ClickedTwice(Type<Ball>& type) {
    type.RecordBase<PlantedRecord>()
        .Record("Test.BallSaveData")
        .Saved("isClicked", &Ball::isClicked)
        .Saved("isClicked", &Ball::isClicked);
}
void SavesWithoutARecord(Type<Ball>& type) {
    type.RecordBase<PlantedRecord>().Saved("isClicked", &Ball::isClicked);
}
void RecordsWithOptionalInPlaceOfSaved(Type<Ball>& type) {
    type.RecordBase<PlantedRecord>().Record("Test.BallSaveData").Optional("isClicked", &Ball::isClicked);
}
void SavesTheBasesField(Type<Ball>& type) {
    type.RecordBase<PlantedRecord>().Record("Test.BallSaveData").Saved("ItemId", &Ball::bounces);
}

TEST(RecordDeclaration, IsRefusedWhenTwoClassesDifferOrAFieldComesTwice) {
    struct Case {
        const char* what;
        std::vector<const TypeInfo*> types;
        /// Empty for a declaration that is taken.
        std::string_view says;
    };
    const Case cases[] = {
        {"two classes that save one record alike",
         {Planted<Ball, &Clicked<Ball>>(), Planted<Kite, &Clicked<Kite>>()},
         ""},
        {"two classes that save one record differently",
         {Planted<Ball, &Clicked<Ball>>(), Planted<Kite, &BouncesUnderTheSameName>()},
         "Ball and Kite both declare the record Test.BallSaveData, with other fields: fields (isClicked bool) against "
         "(isClicked int)"},
        {"a field saved twice",
         {Planted<Ball, &ClickedTwice>()},
         "saves 'isClicked' twice in the record Test.BallSaveData"},
        {"saved fields without a record, which nothing would write",
         {Planted<Ball, &SavesWithoutARecord>()},
         "Ball saves isClicked but declares no Record"},
        {"a record whose field is Optional in place of Saved, which would come back empty",
         {Planted<Ball, &RecordsWithOptionalInPlaceOfSaved>()},
         "Ball declares the record Test.BallSaveData but saves no field in it"},
        {"a field that the record base has",
         {Planted<Ball, &SavesTheBasesField>()},
         "saves 'ItemId' in the record Test.BallSaveData, which Test.PlantedRecord has already"},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        try {
            const TypeInfo::DeclaredRecords records = TypeInfo::CollectRecords(check.types);
            EXPECT_EQ(check.says, "") << "it was taken";
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records.begin()->second.classes.size(), check.types.size());
        } catch (const std::exception& failure) {
            EXPECT_NE(check.says, "") << failure.what();
            EXPECT_NE(std::string_view(failure.what()).find(check.says), std::string_view::npos) << failure.what();
        }
    }
}

} // namespace
