/*
 * Checks that fields declared on an item class are saved and restored as the older record structs
 * did it. Records pass from text to object and back, and the result is compared as text, so names,
 * order and values all count. Two toy balls serve for most tests. A test class, whose overrides
 * can skip their base, shows that the checked calls notice this, and it also lends its record name
 * to a ball's record.
 */
#include "areas/street/street/ItemToyBall.h"
#include "core/saving/SaveDatabase.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/objects/BaseHooks.h"
#include "engine/data/Json.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/services/Files.h"
#include "support/Fixtures.h"
#include "support/LocationTest.h"

namespace {

/// An item whose overrides may forget their base, and whose record another class could be given.
class ForgetfulKite : public ItemDraggable {
public:
    // The two Saved fields travel in the record under these names, next to what the base item
    // saves. The record name is used again below as one that belongs to another class than the
    // ball.
    static void Describe(Type<ForgetfulKite>& type) {
        type.Base<ItemDraggable>()
            .Record("QZ.Oddmere.Test.KiteSaveData")
            .Saved("tail", &ForgetfulKite::tail)
            .Saved("colour", &ForgetfulKite::colour);
    }

    void Initialize() override {
        if (forgets != "Initialize") ItemDraggable::Initialize();
    }
    void Reset() override {
        if (forgets != "Reset") ItemDraggable::Reset();
    }
    void ApplySaveData(std::shared_ptr<SaveData> data) override {
        if (forgets != "ApplySaveData") ItemDraggable::ApplySaveData(std::move(data));
    }
    std::shared_ptr<SaveData> GetSaveData() override {
        // Forgetting here means handing back a blank item record, so the caller still gets an
        // object but none of the item's data.
        return forgets == "GetSaveData" ? std::make_shared<ItemSaveData>() : ItemDraggable::GetSaveData();
    }

    // Static, because the location builds the kite itself from text: the choice has to stand
    // before there is an object to set it on. Empty means that every override calls its base.
    static inline std::string forgets;
    int tail = 3;
    std::string colour = "red";
};

class DeclaredRecord : public LocationTest {
protected:
    void TearDown() override {
        // Cleared before the base tears the location down, so that a kite still there behaves
        // normally, and so that the next test does not inherit the choice.
        ForgetfulKite::forgets.clear();
        LocationTest::TearDown();
    }
    static Picture LookOfBall() { return Item("ToyBall")->GetInChildren<VectorSprite>()->GetPicture(); }
    // Two balls, told apart by index: 0 is the star at x = -8, 1 names no type and lies at x = 8.
    void EnterWithKiteAndBall() {
        EnterInline(R"(
from: location
start:
  - {item: Supermarket/ToyBall, toyBallType: star, at: [-8, -9]}
  - {item: Supermarket/ToyBall, at: [8, -9]}
)");
    }
};

// Keeps the order in which the members stand, so a comparison also fails when a field only moves.
std::string KeysOf(const Data& map) {
    std::vector<std::string> keys;
    for (const Data& member : map) keys.push_back(member.Key());
    return Join(keys, " ");
}

TEST_F(DeclaredRecord, IsWrittenAsTheRecordStructWasAndReadsBackByteForByte) {
    EnterWithKiteAndBall();
    Item<ItemToyBall>("ToyBall")->SetToClicked();
    ASSERT_TRUE(Manager()->SaveSceneData());
    const Data file = Json::Parse(SavedText());
    const Data& ball = file["ItemData"][0]["Value"][Item("ToyBall")->UniqueDataID()];
    // Declared fields come first, then those of the base item, and the type name last.
    EXPECT_EQ(KeysOf(ball), "toyBallType isClicked ItemId Position LocalPosition EffectSaveData ItemSeason UniqueId "
                            "LocationId DefaultLocationId $type");
    EXPECT_EQ(ball["$type"].AsText(), "QZ.Oddmere.Street.ToyBallSaveData");
    EXPECT_EQ(ball["toyBallType"].AsText(), "star");
    EXPECT_TRUE(ball["isClicked"].AsBool());

    // A file written by the record struct of before.
    const std::string old =
        R"({"ItemData":[{"Key":10200,"Value":{"10000ABCDEFGH":{"toyBallType":"pig","isClicked":true,"ItemId":10408,)"
        R"("Position":{"position":{"x":1.0,"y":-9.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}},)"
        R"("LocalPosition":null,"EffectSaveData":{"IsWrapped":false,"WrapType":"TakeAwayBox","WrapSVGIndex":0},)"
        R"("ItemSeason":"Normal","UniqueId":"10000ABCDEFGH","LocationId":10200,"DefaultLocationId":10200,)"
        R"("$type":"QZ.Oddmere.Street.ToyBallSaveData"}}}]})";
    const auto database = Json::Read<SaveDatabase>(old);
    const std::string again = Json::WriteValue(database);
    // Both sides go through the same writer, so spacing and number format cannot differ. Only the
    // items' part is looked for, since the database writes more around it than the old text holds.
    EXPECT_TRUE(ContainsText(again, Json::Write(Json::Parse(old)["ItemData"][0]["Value"]))) << again;
}

TEST_F(DeclaredRecord, RecordsOfBeforeComeBackFromTheirObjectsByteForByte) {
    // Each as the record struct of before wrote it, with values other than the defaults where the class has them.
    struct Case {
        // The entry creates the item, the record is then applied to it. They differ on purpose:
        // the book starts as Books01 and is given Books02, so the value written at the end can
        // only come from the record.
        std::string entry, record;
    };
    const std::string item = R"("ItemSeason":"Normal","UniqueId":"ID","LocationId":10200,"DefaultLocationId":10200,)";
    const Case cases[] = {
        {"{book: Books01, at: [0, -9]}",
         R"({"bookType":"Books02","ItemId":500,)" + item + R"("$type":"QZ.Oddmere.Core.BookSaveData"})"},
        {"{hat: 2, at: [0, -9]}",
         R"({"hatType":9,"ItemId":600,)" + item + R"("$type":"QZ.Oddmere.Core.AnimalHatSaveData"})"},
        {"{glasses: 1, at: [0, -9]}",
         R"({"glassType":6,"ItemId":400,)" + item + R"("$type":"QZ.Oddmere.Core.AnimalGlassesSaveData"})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        EnterInline("{from: location, start: [" + each.entry + "]}");
        const auto target = Items().front();
        // The quotes are part of the search, so only the placeholder value is replaced and never
        // part of a key such as UniqueId. The item's own id has to stand there because it is
        // written back out.
        std::string text = ReplaceAll(each.record, "\"ID\"", "\"" + target->UniqueDataID() + "\"");
        const auto record = Json::Read<std::shared_ptr<SaveData>>(text);
        target->ApplySaveDataChecked(record);
        Data written = Json::Parse(Json::WriteValue(target->GetSaveDataChecked()));
        // The records above leave these three out, while a live item writes them; without removing
        // them the texts could not match.
        for (const char* place : {"Position", "LocalPosition", "EffectSaveData"}) written.Remove(place);
        EXPECT_EQ(Json::Write(written), text);
    }
}

TEST_F(DeclaredRecord, TheKeptFileOfBeforeReadsBackByteForByte) {
    const std::string kept = *Files::Read(FixtureFile("outside-input/save/character-under-anothers-id.json"));
    const Data again = Json::Parse(Json::WriteValue(Json::Read<SaveDatabase>(kept)));
    // Only the items are compared, both parsed and written again, so the layout of the kept file
    // does not matter.
    EXPECT_EQ(Json::Write(again["ItemData"]), Json::Write(Json::Parse(kept)["ItemData"]));
}

TEST_F(DeclaredRecord, ARecordOfAnotherClassRestoresTheBasePartOnly) {
    EnterWithKiteAndBall();
    const auto ball = Item<ItemToyBall>("ToyBall");
    const auto other = Item<ItemToyBall>("ToyBall", 1);
    ball->SetToClicked();

    // The other ball's record, with the first one's identity, under a name that is no toy ball's.
    auto record = std::dynamic_pointer_cast<ItemSaveData>(other->GetSaveDataChecked());
    // A copy, so that changing it leaves the record obtained from the other ball as it was.
    auto copy = std::make_shared<ItemSaveData>(*record);
    copy->UniqueId = ball->UniqueDataID();
    copy->declared.storedName = "QZ.Oddmere.Test.KiteSaveData";
    // Both values differ from the ball's own, star and clicked, so either would show if it were
    // taken over.
    copy->declared.values = Data::Map({{"toyBallType", "kestova"}, {"isClicked", false}});
    // The balls stand at -8 and 8, so an x of 3 can only come from this record: the position
    // belongs to the base part and is restored.
    copy->Position.position = Vec3(3, -9, 0);
    ball->ApplySaveDataChecked(copy);

    EXPECT_VEC_NEAR(PlaceOf(ball), Vec2(3, -9), 0.01f);
    const auto own = std::dynamic_pointer_cast<ItemSaveData>(ball->GetSaveDataChecked());
    // Saving again writes the ball's own record name, not the one it was given.
    EXPECT_EQ(own->declared.storedName, "QZ.Oddmere.Street.ToyBallSaveData");
    EXPECT_EQ(own->declared.values["toyBallType"].AsText(), "star");
    EXPECT_TRUE(own->declared.values["isClicked"].AsBool());

    // A plain item record, as an old file or another app may hold.
    auto plain = std::make_shared<ItemSaveData>(*copy);
    // Now with neither a name nor values. The declared fields must keep what they had instead of
    // falling back to defaults.
    plain->declared = {};
    ball->ApplySaveDataChecked(plain);
    const auto after = std::dynamic_pointer_cast<ItemSaveData>(ball->GetSaveDataChecked());
    EXPECT_TRUE(after->declared.values["isClicked"].AsBool());
}

TEST_F(DeclaredRecord, AStartEntryFillsTheDeclaredFieldsAndAnUnknownOneIsAnError) {
    EnterWithKiteAndBall();
    // The type from the start entry has to reach the picture as well as the field.
    EXPECT_EQ(LookOfBall(), ToyBallManager::GetVisual(ToyBallType::star).svg2);

    // Announced before entering, since the error comes up while the location is being built.
    ExpectError("has no field 'toyBallKind'");
    EnterInline("{from: location, start: [{item: Supermarket/ToyBall, toyBallKind: star, at: [0, -9]}]}");
}

TEST_F(DeclaredRecord, AnOverrideThatForgetsItsBaseIsReportedOnceWithItsClass) {
    // Each turn forgets another hook, so a report made once a run for one hook does not silence
    // the next.
    for (const std::string hook : {"Initialize", "ApplySaveData", "GetSaveData", "Reset"}) {
        SCOPED_TRACE(hook);
        // Set before entering, because the kite's hooks can run as soon as the location is built.
        ForgetfulKite::forgets = hook;
        ExpectError(fmt::format("ForgetfulKite::{} does not call its base's {}", hook, hook));
        EnterInline(R"(
from: location
beside:
  Kite: {from: item, picture: street1-items#BasketBall, ForgetfulKite: {}}
)");
        const auto kite = Find<ForgetfulKite>("Kite");
        InitializeChecked(*kite);
        // The record is fetched first and then applied, so one line runs both hooks. When
        // GetSaveData is the one that forgets, the blank record is what gets applied.
        kite->ApplySaveDataChecked(kite->GetSaveDataChecked());
        kite->ResetChecked();
        // Once a run.
        kite->ResetChecked();
    }
}

} // namespace
