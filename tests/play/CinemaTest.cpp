// An evening at the cinema: popcorn popped and scooped into a bucket, cotton candy spun, the seats folded, and all of
// it still there the next time.

#include "areas/mall/cinema/CinemaCottonCandy.h"
#include "areas/mall/cinema/CinemaCottonCandyMachine.h"
#include "areas/mall/cinema/CinemaMovieTape.h"
#include "areas/mall/cinema/CinemaPopcornBucket.h"
#include "areas/mall/cinema/CinemaToggleSeats.h"
#include "areas/mall/cinema/PopCornMachine.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class CinemaTest : public LocationTest {
protected:
    void SetUp() override {
        Define("ShoppingMall", "from: location");
        Enter("Cinema", {"ShoppingMall"});
        Run(1);
    }

    static Ref<PopCornMachine> Machine() { return Find<PopCornMachine>("PopcornMachine"); }
    static Ref<ActionAreaAttach> Case() { return Find<ActionAreaAttach>("PopcornMachine/Container"); }
    static Ref<ActionAreaAttach> Store() { return Find("PopcornMachine")->FindChild("Store")->Get<ActionAreaAttach>(); }
    static Ref<CinemaCottonCandyMachine> CandyMachine() { return Find<CinemaCottonCandyMachine>("CandyMachine"); }
    static Ref<CinemaToggleSeats> Fold(std::string_view seat) {
        return Find<CinemaToggleSeats>(std::string(seat) + "/Fold");
    }
    static int PopcornIn(Ref<CinemaPopcornBucket> bucket) {
        int count = 0;
        for (const Ref<ActionArea>& area : bucket->OwnedAreas())
            if (const auto slot = area.As<ActionAreaAttachSlot>()) count += slot->PossessedCount();
        return count;
    }
    /// The bucket that stands on the floor, empty.
    static Ref<CinemaPopcornBucket> EmptyBucket() {
        for (const auto& item : Items("PopCornBox"))
            if (const auto bucket = item.Cast<CinemaPopcornBucket>(); PopcornIn(bucket) == 0) return bucket;
        return nullptr;
    }
    static Ref<Object> Head(Ref<CinemaCottonCandy> candy) { return candy->Candy(); }
    static Ref<ActionAreaAttachSlot> StickSlot(Ref<ItemDraggable> stick) {
        return stick->GetInChildren<ActionAreaAttachSlot>();
    }
    /// The first stick with nothing on it; if every stick has candy, one is pulled off, as a child would.
    Ref<ItemDraggable> BareStick() {
        for (const auto& name : {"CotonCandyStick1", "CotonCandyStick2"})
            for (const auto& stick : Items(name))
                if (StickSlot(stick)->IsEmpty()) return stick;
        for (const auto& stick : Items("CotonCandyStick1")) {
            Drag(StickSlot(stick)->FirstItem().As<ItemDraggable>(), Vec2(-20, -11.8f));
            if (StickSlot(stick)->IsEmpty()) return stick;
        }
        return nullptr;
    }
    /// Empties the machine's hidden store onto the floor.
    void EmptyStore() {
        for (const auto& piece : Store()->PossessedItems()) {
            Store()->InterruptAction(piece);
            piece->Self()->SetActive(true);
            piece->ToggleObjectChecked(ObjectState::Active, true);
            Find<ActionArea>("SceneRoot")->ForceTriggerAction(piece, Vec2(-20, -11));
        }
        Run(0.5f);
    }
};

TEST_F(CinemaTest, TheLeverPopsABatchIntoTheCaseAndABucketInTheTrayScoopsItUpAndKeepsIt) {
    const auto machine = Machine();
    const int stock = Store()->PossessedCount();
    const int before = Case()->PossessedCount();
    ASSERT_GE(stock, 8);
    EXPECT_EQ(machine->PositionIndex(), 3);

    TapAndWait("PopcornMachine/LeverTouch");
    const auto heard = Audio::TakeStartedSounds();
    EXPECT_TRUE(Contains(heard, "Theater_PopcornMachine"));
    EXPECT_TRUE(Contains(heard, "Theater_PopcornPop"));
    // While it pops, the door stays as it is.
    ASSERT_TRUE(machine->IsPopping());
    Tap(Find("PopcornMachine/ShutTouch"));
    EXPECT_TRUE(machine->IsDoorShut());

    Run(2.5f);
    EXPECT_FALSE(machine->IsPopping());
    EXPECT_FALSE(machine->IsLeverPulled());
    EXPECT_EQ(Case()->PossessedCount(), before + 4);
    EXPECT_EQ(Store()->PossessedCount(), stock - 4);
    EXPECT_EQ(machine->PositionIndex(), 0);
    // Each piece lands in the case, within a unit of the drop region.
    const Rect drop = Find("PopcornMachine/Container/Drop")->Get<Collider>()->Bounds();
    for (const auto& piece : machine->ActivePrefab()) {
        EXPECT_EQ(piece->Holder(), Case());
        EXPECT_GE(PlaceOf(piece).x, drop.min.x - 1.01f);
        EXPECT_LE(PlaceOf(piece).x, drop.max.x + 1.01f);
    }

    // The door opens once the popping is over, and a piece taken out lets the heap grow back.
    Tap(Find("PopcornMachine/ShutTouch"));
    Run(1.2f);
    EXPECT_FALSE(machine->IsDoorShut());
    const Ref<ItemDraggable> taken = Case()->FirstItem();
    Drag(taken, Vec2(-18, -11.5f));
    EXPECT_NE(taken->Holder(), Case());
    EXPECT_EQ(machine->PositionIndex(), 1);

    // A bucket in the tray scoops up what lies in the case, one piece a slot.
    const auto bucket = EmptyBucket();
    ASSERT_TRUE(bucket);
    const int inCase = Case()->PossessedCount();
    Drag(bucket, Find("PopcornMachine/Tray/Place"), 2);
    ASSERT_EQ(HolderOf(bucket), "Tray/Place");
    EXPECT_EQ(PopcornIn(bucket), std::min(inCase, 5));
    EXPECT_EQ(Case()->PossessedCount(), inCase - std::min(inCase, 5));
    EXPECT_TRUE(WasHeard("Theater_Bucket_Fill"));

    const Vec2 seat = Vec2(16.5f, -11.6f);
    Drag(bucket, seat);
    const int scooped = PopcornIn(bucket);
    Relaunch();
    const auto again = Items("PopCornBox");
    EXPECT_TRUE(std::ranges::any_of(again, [&](const auto& each) {
        return PopcornIn(each.template Cast<CinemaPopcornBucket>()) == scooped &&
               glm::distance(PlaceOf(each), seat) < 0.5f;
    }));
    EXPECT_EQ(Store()->PossessedCount(), stock - 4);
}

TEST_F(CinemaTest, TheLeverJamsOnAnEmptyStoreAndASecondPullStopsABatch) {
    const auto machine = Machine();
    // A second pull, once the lever's lock is over, stops the batch at once and silences the machine.
    TapAndWait("PopcornMachine/LeverTouch");
    const int popped = Count(machine->ActivePrefab());
    Tap(Find("PopcornMachine/LeverTouch"));
    Step(2);
    EXPECT_FALSE(machine->IsPopping());
    Run(2);
    EXPECT_EQ(Count(machine->ActivePrefab()), popped);

    EmptyStore();
    const int inCase = Case()->PossessedCount();
    Tap(Find("PopcornMachine/LeverTouch"));
    Step(2);
    EXPECT_TRUE(Find("PopcornMachine")->FindChild("LeverJam")->IsActiveInScene());
    EXPECT_FALSE(Find("PopcornMachine")->FindChild("Lever")->IsActiveInScene());
    EXPECT_TRUE(WasHeard("Theater_PopcornJam"));
    // It springs back by itself, and nothing pops.
    Run(1.5f);
    EXPECT_FALSE(machine->IsLeverPulled());
    EXPECT_FALSE(machine->IsPopping());
    EXPECT_EQ(Case()->PossessedCount(), inCase);
}

TEST_F(CinemaTest, AFillPlacesWhatFitsAndLeavesTheRest) {
    const auto bucket = EmptyBucket();
    const auto stock = Store()->PossessedItems();
    const std::vector<Ref<ItemDraggable>> pieces(stock.begin(), stock.begin() + 5);
    std::vector<Ref<ItemDraggable>> first(pieces.begin(), pieces.begin() + 2);
    bucket->Fill(first);
    ASSERT_EQ(bucket->GetEmptySlotCount(), 3);

    std::vector<Ref<ItemDraggable>> rest(pieces.begin() + 2, pieces.end());
    rest.push_back(Case()->FirstItem());
    rest.push_back(Case()->PossessedItems()[1]);
    bucket->Fill(rest);
    EXPECT_EQ(bucket->GetEmptySlotCount(), 0);
    EXPECT_EQ(Count(rest), 2);
}

TEST_F(CinemaTest, AStickOverTheSpinningBowlGathersCandyThatGrowsAndIsKept) {
    const auto machine = CandyMachine();
    const auto stick = BareStick();
    ASSERT_TRUE(stick);
    const Vec2 bowl = Find("CandyMachine/Bowl")->Position();

    // Over the stopped machine a stick gets nothing.
    Carry(stick, bowl + Vec2(0, 1));
    Run(0.3f);
    EXPECT_TRUE(StickSlot(stick)->IsEmpty());
    Up();
    Run(1);

    Tap(Find("CandyMachine/Button"));
    Run(0.2f);
    ASSERT_TRUE(machine->IsOn());
    EXPECT_TRUE(WasHeard("Item_CottonCandyMachine"));

    Carry(stick, bowl + Vec2(0, 1));
    const auto candy = StickSlot(stick)->FirstItem().As<CinemaCottonCandy>();
    ASSERT_TRUE(candy);
    const float growing = glm::length(Head(candy)->LocalScale());
    EXPECT_LT(growing, 1);
    Run(0.1f);
    EXPECT_GT(glm::length(Head(candy)->LocalScale()), growing);
    Run(0.6f);
    EXPECT_EQ(Head(candy)->LocalScale(), Vec3(1));

    const Vec2 away(-6.2f, -11.8f);
    Drag(stick, away);
    Tap(Find("CandyMachine/Button"));
    Run(0.2f);
    EXPECT_FALSE(machine->IsOn());

    Relaunch();
    bool found = false;
    for (const auto& name : {"CotonCandyStick1", "CotonCandyStick2"})
        for (const auto& each : Items(name))
            if (glm::distance(PlaceOf(each), away) < 0.5f) {
                found = true;
                const auto kept = StickSlot(each)->FirstItem().As<CinemaCottonCandy>();
                ASSERT_TRUE(kept);
                EXPECT_EQ(Head(kept)->LocalScale(), Vec3(1));
            }
    EXPECT_TRUE(found);
}

TEST_F(CinemaTest, SeatsFoldUpWhenEmptyAndAReelKeepsItsFilm) {
    // A seat with a character on it starts down and stays down; an empty one starts up.
    EXPECT_FALSE(Fold("SeatB")->isClosed());
    EXPECT_TRUE(Fold("SeatA")->isClosed());
    Fold("SeatB")->Toggle();
    Run(1);
    EXPECT_FALSE(Fold("SeatB")->isClosed());

    Tap(Find("SeatA/Fold/UpTouch"));
    Step(2);
    EXPECT_FALSE(Fold("SeatA")->isClosed());
    EXPECT_TRUE(WasHeard("General_Door_Plastic_Swing_Close"));
    // A second touch during the fold does nothing.
    EXPECT_TRUE(Fold("SeatA")->IsBusy());
    Fold("SeatA")->Toggle();
    EXPECT_FALSE(Fold("SeatA")->isClosed());
    Run(1);
    Tap(Find("SeatA/Fold/DownTouch"));
    Run(1);
    EXPECT_TRUE(Fold("SeatA")->isClosed());

    const auto reel = Item<CinemaMovieTape>("FilmReelBlue");
    EXPECT_EQ(reel->FilmType(), 1);
    reel->SetType(2);
    Relaunch();
    const auto kept = Item<CinemaMovieTape>("FilmReelBlue");
    EXPECT_EQ(kept->FilmType(), 2);
    EXPECT_TRUE(kept->Self()->FindChild("Rocket")->Get<VectorSprite>()->IsEnabled());
    EXPECT_FALSE(kept->Self()->FindChild("Dino")->Get<VectorSprite>()->IsEnabled());
}

} // namespace

TEST_F(CinemaTest, ByNightTheWindowDarksAndTheLampsGlowWhileTheSnacksKeepTheirColours) {
    EXPECT_EQ(Find<VectorSprite>("Window/Night")->Alpha(), 0.0f);
    Tap(Find("Window"));
    Run(3);
    for (const auto* night : {"Window/Night", "LobbyBulbsNight", "DoorLamp/Lit/Night"})
        EXPECT_GT(Find<VectorSprite>(night)->Alpha(), 0.99f) << night;
    const auto donuts = Items("Donut");
    ASSERT_FALSE(donuts.empty());
    // Food has no look of the night at all: it keeps its day colours, as the characters who eat it do.
    for (const auto& donut : donuts) EXPECT_FALSE(donut->Self()->FindChild("Visual")->FindChild("Night"));
}
