// The cruise ship: the baggage car with its cases, the deck's wheel and horn, and the gangway to the beach.

#include "areas/holiday/shared/HolidayShipTrollyCase.h"
#include "content/props/portals/SceneDoorBase.h"
#include "engine/objects/Scenes.h"
#include "support/LocationTest.h"

namespace {

// Plays on the cruise ship and follows things through a push, a restart and a change of location.
// SetUp enters the ship and names the beach as well, since the gangway leads there. One test packs
// a case, pushes the car that carries it and looks for everything again after Relaunch. The other
// touches the fittings of the deck and then sends a character ashore.
class ShipTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Ship", {"Beach"});
    }
};

TEST_F(ShipTest, ACaseOnTheBaggageCarOpensTakesThingsAndIsFoundPackedWhereTheCarWasPushed) {
    const auto car = Item("BaggageCar");
    const auto bag = Item<HolidayShipTrollyCase>("TrollyCase02");
    ASSERT_EQ(HolderOf(bag), "BaggageCar/Inside");
    Tap(bag->Self());
    ASSERT_TRUE(bag->IsOpen());
    EXPECT_TRUE(WasHeard("General_Lid_Open"));
    Drag(Item("ShipPen"), PartOf(bag, "Inside"));
    ASSERT_EQ(HolderOf(Item("ShipPen")), "TrollyCase02/Inside");
    // The case is shut with the pen inside, so the save has to keep both its contents and its shut
    // state.
    Tap(bag->Self());
    EXPECT_FALSE(bag->IsOpen());

    // By its handle, over the cases.
    const Vec2 pushed = PlaceOf(car) + Vec2(6, 0.4f);
    const Vec2 handle = PlaceOf(car) + Vec2(-2.9f, 4.5f);
    Down(handle);
    // Thirty even steps rather than one jump: frame 15 is at (3, 0.2) from the handle and frame 30
    // at the full (6, 0.4), the same shift that is expected of the car.
    for (int frame = 1; frame <= 30; ++frame) Move(handle + Vec2(6, 0.4f) * (frame / 30.f));
    Run(0.5f);
    Up();
    Run(1.5f);
    EXPECT_TRUE(WasHeard("Ship_Trolley"));
    EXPECT_EQ(HolderOf(bag), "BaggageCar/Inside");
    Relaunch();
    EXPECT_VEC_NEAR(PlaceOf(Item("BaggageCar")), pushed, 0.3f);
    EXPECT_EQ(HolderOf(Item("TrollyCase02")), "BaggageCar/Inside");
    // Asserted first, because the next line reads the name of what lies there.
    ASSERT_TRUE(On("TrollyCase02/Inside"));
    EXPECT_EQ(On("TrollyCase02/Inside")->Self()->Name(), "ShipPen");
    EXPECT_FALSE(Item<HolidayShipTrollyCase>("TrollyCase02")->IsOpen());
}

TEST_F(ShipTest, TheDeckAnswersEveryTouchAndACharacterTakesTheGangwayToTheBeach) {
    struct Case {
        const char* part;
        const char* sound;
    };
    for (const Case& touch :
         {Case{"WheelStand/Wheel", "Ship_Wheel"}, Case{"Horn", "Ship_Horn"}, Case{"Lifebuoy", "Ship_Lifebuoy"},
          Case{"Gull", "Ship_Seagull"}, Case{"Telescope", "Ship_Binoculars"}, Case{"Parasol", "General_Whoosh"}}) {
        SCOPED_TRACE(touch.part);
        TapAndWait(touch.part);
        EXPECT_TRUE(WasHeard(touch.sound));
    }
    Tap(Item("ShipCompass")->Self());
    EXPECT_TRUE(WasHeard("Ship_Compass"));

    ExpectSwitchesOffAndOn("Lantern/Switch", "Lantern/Light", "General_Light_Off", "General_Light_On");

    Drag(Item("Kestova"), Find("RedChair/Seat"));
    EXPECT_EQ(HolderOf(Item("Kestova")), "RedChair/Seat");

    const auto gangway = Find<SceneDoorBase>("Gangway");
    // The gangway is tapped only when it is shut, so the test holds whichever way it starts.
    if (!gangway->IsOpen()) Tap(Find("Gangway/ShutLeaf"));
    Run(1);
    Drag(Item("Kestova"), Vec2(gangway->Self()->Position()) + Vec2(0, 1), 1);
    WaitForLoad();
    Run(1);
    EXPECT_EQ(Scenes::Active()->Name(), "Beach");
    // The character should arrive near the ship's gate on the beach, within 8 units to either
    // side.
    EXPECT_LT(std::abs(PlaceOf(Item("Kestova")).x - Find("ShipGate")->Position().x), 8);
}

} // namespace
