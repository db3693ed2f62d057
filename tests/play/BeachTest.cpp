// The beach as a child plays it: the plane, the boat, the coconut, the surfboard, the bottle and the bucket.

#include "areas/holiday/sea/BeachCoconutItem.h"
#include "areas/holiday/sea/BeachDriftBottleMap.h"
#include "areas/holiday/sea/BeachFlyPlane.h"
#include "areas/holiday/sea/BeachSandBucketItem.h"
#include "common/drag/QZDrag2D.h"
#include "common/drag/QZPlane.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/props/helpers/DoorMechanism.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/camera/CameraController.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

#include <string>

namespace {

// Plays the beach with drags, taps and held touches, then reads the outcome from who holds an
// item, where things stand, what they show and which sounds were heard. BeachTest enters the beach
// before each test, and its Pull moves the plane and the boat by a finger laid on them. Tests of
// saving relaunch and then look their items up again by name or place. BeachAndDeepSeaTest covers
// trips to a second location, where Through takes a character by a door and waits for the load.
class BeachTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Beach");
    }

    static Ref<BeachFlyPlane> Plane() { return Find<BeachFlyPlane>("FlyPlane"); }
    static Vec2 PlanePart() { return Find("FlyPlane/Plane")->Position(); }

    /// A finger at `grip` from the part's origin pulls it by `way`, and tells whether the part came along.
    bool Pull(Ref<Object> part, Vec2 grip, Vec2 way) {
        LookAt(part->Position());
        // The grip is given in the part's own units. With the plane at half size in flight, a grip
        // of {3.4, 1} touches it 1.7 to the right of its origin and 0.5 above.
        const Vec2 start = Vec2(part->Position()) + grip * part->LocalScale().x;
        const Vec2 before = part->Position();
        Down(start);
        // The finger travels in 40 small moves, not one jump: a pull of 8 units goes 0.2 at a
        // time.
        for (int frame = 1; frame <= 40; ++frame) Move(start + way * (float(frame) / 40));
        // The finger rests before it lifts, so a part that trails behind it has time to catch up.
        Run(0.3f);
        Up();
        // Half a unit of slack keeps a slight stir of the part from counting as a successful pull.
        return glm::distance(Vec2(part->Position()), before) > 0.5f;
    }
};

TEST_F(BeachTest, APilotFliesThePlaneUpIsDraggedAboutWithTheCameraAndLandsWhenTakenOut) {
    const Vec2 stop = PlanePart();
    const auto pig = Item("Pig");
    // Matches either hand by the end of the holder's name, and looks the coconut up anew at each
    // call.
    const auto held = [] { return HolderOf(Item("Beach_coco")).ends_with("HandArea"); };
    Drag(Item("Beach_coco"), PartOf(pig, "LeftHandArea"));
    ASSERT_TRUE(held());
    // With nobody in the seat the plane does not follow the finger, even though the pig stands
    // ready with its hands full.
    EXPECT_FALSE(Pull(Find("FlyPlane/Plane"), {3.4, 1}, {4, 4}));

    // The 1.5 seconds cover the climb and the shrinking to half size that are checked below.
    Drag(pig, Find("FlyPlane/Plane/Seat"), 1.5f);
    ASSERT_EQ(HolderOf(pig), "Plane/Seat");
    EXPECT_TRUE(WasHeard("Beach_Plane_Fly"));
    // What the pilot held is put down, and its hands take nothing while it flies.
    EXPECT_FALSE(held());
    EXPECT_TRUE(Plane()->IsFlying());
    EXPECT_NEAR(Find("FlyPlane/Plane")->LocalScale().x, 0.5f, 0.01f);
    EXPECT_GT(PlanePart().y, stop.y + 8);

    const float cameraBefore = Manager()->GetCameraController()->GetCameraTarget()->Position().x;
    // The pull goes 17 units to the right, and the camera's target has to move the same way.
    ASSERT_TRUE(Pull(Find("FlyPlane/Plane"), {3.4, 1}, {17, -2}));
    EXPECT_EQ(HolderOf(pig), "Plane/Seat");
    EXPECT_GT(Manager()->GetCameraController()->GetCameraTarget()->Position().x, cameraBefore);

    // The spot is reckoned from where the plane first stood, not from where it now flies.
    Drag(pig, stop + Vec2(6, -3), 0.5f);
    EXPECT_EQ(HolderOf(pig), "SceneRoot");
    EXPECT_TRUE(WasHeard("Beach_Plane_Land"));
    // Checked half a second after the pilot is out, before the three seconds allowed for the
    // descent: during that time the plane's collider is off.
    EXPECT_FALSE(Find("FlyPlane/Plane")->Get<Collider>()->IsEnabled());
    Run(3);
    EXPECT_VEC_NEAR(PlanePart(), stop, 0.05f);
    EXPECT_NEAR(Find("FlyPlane/Plane")->LocalScale().x, 1, 0.01f);
    // Its hands work again.
    Drag(Item("BeachShovel_01"), PartOf(pig, "RightHandArea"));
    EXPECT_EQ(HolderOf(Item("BeachShovel_01")), "RightArm/RightHandArea");
}

TEST_F(BeachTest, TwoCharactersRowOutInTheBoatAndItWaitsWhenOneGetsOut) {
    const auto boat = Find("Boat");
    const Vec2 moored = boat->Position();
    const auto cow = Item("Cow");
    // She starts out in it; on the sand, she leaves it empty, and an empty boat stays put. The hull is drawn bigger
    // than it is made, but she is as big in it as on the sand.
    ASSERT_EQ(HolderOf(cow), "Boat/Bench");
    // World scale includes the scale of the hull above her, so 1 here means that the boat's
    // enlargement has been cancelled out for its crew.
    EXPECT_NEAR(cow->Self()->WorldScale().y, 1, 1e-3f);
    Drag(cow, Vec2(-26, -11));
    EXPECT_EQ(HolderOf(cow), "SceneRoot");
    EXPECT_FALSE(Pull(Find("Boat"), {4.2, 0.4}, {8, 0}));
    Drag(cow, Find("Boat/Bench"));
    ASSERT_EQ(HolderOf(cow), "Boat/Bench");
    EXPECT_TRUE(WasHeard("Beach_Boat"));

    Drag(Item("Monkey"), Find("Boat/Bench"));
    ASSERT_EQ(HolderOf(Item("Monkey")), "Boat/Bench");
    for (const auto& crew : {cow, Item("Monkey")}) EXPECT_NEAR(crew->Self()->WorldScale().y, 1, 1e-3f);
    // Both name the same bench as their holder, so only the distance shows that they do not sit on
    // top of each other.
    EXPECT_GT(glm::distance(PlaceOf(cow), PlaceOf(Item("Monkey"))), 3);
    ASSERT_TRUE(Pull(Find("Boat"), {4.2, 0.4}, {8, 3}));
    EXPECT_NEAR(boat->Position().x, moored.x + 8, 0.5f);
    // The finger went 8 to the right and 3 up. The boat takes the 8 but stays within 0.31 of its
    // moored height.
    EXPECT_NEAR(boat->Position().y, moored.y, 0.31f);
    EXPECT_EQ(HolderOf(cow), "Boat/Bench");

    Drag(Item("Monkey"), Vec2(0, -9));
    // The cow is still aboard, but one character alone does not get the boat moving.
    EXPECT_FALSE(Pull(Find("Boat"), {4.2, 0.4}, {-6, 0}));
}

TEST_F(BeachTest, TheAirshipWaitsWellAboveWhoeverSitsInTheBoatWhereverItIsRowed) {
    // From the lowest to the highest point at which a thing's pictures are drawn opaque, and from its left to its
    // right end, in the world, by their pixels: a picture's box leaves room round what it draws.
    const auto drawn = [](Ref<Object> thing) {
        // Each pixel covers 0.2 units, which sets how finely the edges are found.
        constexpr float PixelsPerUnit = 5;
        std::optional<Rect> box;
        for (const auto& sprite : Object::FindAll<VectorSprite>()) {
            // Takes the pictures of the thing and of whatever hangs below it, leaving out those
            // that are hidden or wholly transparent.
            if (!sprite->Self()->IsInside(thing) || !sprite->IsShown() || sprite->Alpha() <= 0) continue;
            const Picture picture = sprite->GetPicture();
            if (!picture) continue;
            const Rect bounds = picture.Bounds();
            const Bitmap bitmap = picture.ToBitmap(PixelsPerUnit);
            for (int row = 0; row < bitmap.Height(); ++row)
                for (int column = 0; column < bitmap.Width(); ++column) {
                    if (bitmap.ColorAt(column, row).a < 0.5f) continue;
                    // Turns the middle of a pixel into a point of the picture. Rows count
                    // downwards from the top edge, so row 2 lies (2 + 0.5) / 5 = 0.5 below it, and
                    // column 0 lies 0.1 right of the left edge. The sprite's placement then takes
                    // that point into the world.
                    const Vec2 at =
                        sprite->WorldPlacement().Apply({bounds.min.x + (float(column) + 0.5f) / PixelsPerUnit,
                                                        bounds.max.y - (float(row) + 0.5f) / PixelsPerUnit});
                    // The box begins with the first opaque pixel. Starting from an empty Rect
                    // instead would draw its own corner into the result.
                    box = box ? box->Including(Rect{at, at}) : Rect{at, at};
                }
        }
        return box.value_or(Rect{});
    };
    const auto airship = Item("Beach_AirShip");
    ASSERT_EQ(HolderOf(airship), "Mooring/Air");
    Drag(Item("Human05"), Find("Boat/Bench"));
    ASSERT_EQ(HolderOf(Item("Human05")), "Boat/Bench");
    const Rect ship = drawn(airship->Self());
    const auto boat = Find("Boat");
    const auto lane = Find<QZPlane>("SeaLane");
    const float middle = lane->Self()->Position().x;
    // Sweeps the whole lane, half its width to each side of its middle, in steps of half a unit.
    // The boat is set in place directly, so no position depends on how well a pull went.
    for (float x = middle - lane->width / 2; x <= middle + lane->width / 2; x += 0.5f) {
        boat->SetPosition({x, boat->Position().y});
        Step();
        for (const auto& crew : {Item("Cow"), Item("Human05")}) {
            const Rect sitter = drawn(crew->Self());
            // A sitter wholly to the left or right of the ship cannot touch it, so height matters
            // only where the two overlap sideways.
            if (sitter.max.x < ship.min.x || sitter.min.x > ship.max.x) continue;
            // Asks for more than half a unit of air between the sitter's top and the ship's lowest
            // point.
            EXPECT_LT(sitter.max.y, ship.min.y - 0.5f)
                << (crew == Item("Cow") ? "the cow" : "the grandma") << " with the boat at x " << x << ": "
                << sitter.max.y << " against " << ship.min.y;
        }
    }
}

TEST_F(BeachTest, ACoconutFromThePalmOpensOnATapAndIsDrunkAndAJugCannotFillAClosedOne) {
    const auto nut = Item<BeachCoconutItem>("Beach_Tree_Coconut");
    ASSERT_TRUE(nut->IsPacked());
    Drag(nut, Vec2(-20, -10));
    EXPECT_TRUE(nut->IsEmpty());
    // A closed nut accepts the pour, as the true result shows, but takes nothing in and still
    // counts as empty.
    EXPECT_TRUE(nut->Fill(Color::White(), false));
    EXPECT_TRUE(nut->IsEmpty());

    Tap(nut->Self());
    EXPECT_FALSE(nut->IsPacked());
    // Opening it is what makes the drink available; nothing was poured in after the tap.
    EXPECT_FALSE(nut->IsEmpty());
    EXPECT_TRUE(WasHeard("FillDrinkable"));
    Feed(nut, "Monkey");
    EXPECT_TRUE(nut->IsEmpty());
    EXPECT_TRUE(WasHeard("Drinking"));
}

TEST_F(BeachTest, ASurfboardSpraysWhileItIsDraggedAndStaysWhereItIsLetGoWithItsRider) {
    const auto board = Item("SurfBoard");
    Drag(Item("Monkey"), PartOf(board, "Seat"));
    ASSERT_EQ(HolderOf(Item("Monkey")), "SurfBoard/Seat");
    const auto spray = board->Self()->FindChild("Spray")->Get<EffectController>();
    // Out on open water, short of the bather.
    const Vec2 out = PlaceOf(board) + Vec2(6.5f, 1.5f);
    // Carry leaves the finger down, so the spray is checked while the drag is still going on. Up
    // ends the drag.
    Carry(board, out);
    EXPECT_TRUE(spray->IsEmitting());
    EXPECT_TRUE(WasHeard("Beach_Surfboard"));
    Up();
    Run(1.5f);
    EXPECT_FALSE(spray->IsEmitting());
    EXPECT_VEC_NEAR(PlaceOf(board), out, 0.3f);
    EXPECT_EQ(HolderOf(board), "");
    // The rider stays in the seat through the drag, and the board counts as its holder again after
    // the relaunch.
    EXPECT_EQ(HolderOf(Item("Monkey")), "SurfBoard/Seat");

    Relaunch();
    EXPECT_VEC_NEAR(PlaceOf(Item("SurfBoard")), out, 0.3f);
    EXPECT_EQ(HolderOf(Item("Monkey")), "SurfBoard/Seat");
}

TEST_F(BeachTest, TheMapComesOutOfTheBottleOpensOnATapAndGoesBackOnlyRolledUp) {
    const auto map = Item<BeachDriftBottleMap>("Beach_DriftBottleMap");
    ASSERT_EQ(HolderOf(map), "Beach_DriftBottle/Inside");
    Drag(map, Vec2(11, -12.2f));
    ASSERT_EQ(HolderOf(map), "SceneRoot");
    Tap(map->Self());
    EXPECT_TRUE(map->IsOpen());
    EXPECT_TRUE(WasHeard("Beach_Map_Open"));
    // Dividing the collider's world width by the map's scale gives the width in the map's own
    // units, so 2.4 holds for the open map at whatever size it is drawn.
    EXPECT_NEAR(map->InputCollider()->Bounds().Size().x / map->Self()->LocalScale().x, 2.4f, 0.05f);

    const auto bottle = Item("Beach_DriftBottle");
    Drag(map, PartOf(bottle, "Inside"));
    // An open map is turned away by the bottle. The tap that follows rolls it up, and the same
    // drag then succeeds.
    EXPECT_NE(HolderOf(map), "Beach_DriftBottle/Inside");
    Tap(map->Self());
    EXPECT_FALSE(map->IsOpen());
    EXPECT_TRUE(WasHeard("Beach_Map_Close"));
    Drag(map, PartOf(bottle, "Inside"));
    EXPECT_EQ(HolderOf(map), "Beach_DriftBottle/Inside");
    // The map keeps its full size inside the bottle, unlike the pearl below, which goes down to
    // 0.45.
    EXPECT_NEAR(map->Self()->LocalScale().x, 1, 0.01f);

    // Anything else shrinks to fit, and grows again outside: a pearl out of the open clam, say.
    Drag(Item("Beach_Pearls_01"), PartOf(bottle, "Inside"), 0.2f);
    // The pearl was first offered while the map was still in the bottle. With the map out it is
    // offered again, and only this second try is checked.
    Drag(map, Vec2(11, -12.2f));
    Drag(Item("Beach_Pearls_01"), PartOf(bottle, "Inside"));
    EXPECT_NEAR(Item("Beach_Pearls_01")->Self()->LocalScale().x, 0.45f, 0.01f);
    Drag(Item("Beach_Pearls_01"), Vec2(1.5f, -11));
    EXPECT_NEAR(Item("Beach_Pearls_01")->Self()->LocalScale().x, 1, 0.01f);
}

TEST_F(BeachTest, TheClamLiesOpenWithItsPearlHidesItWhenShutAndOpensToATapOnEitherSide) {
    const auto clam = Find<DoorMechanism>("Clam/Lid");
    const auto pearl = Item("Beach_Pearls_01");
    ASSERT_EQ(HolderOf(pearl), "Clam/Inside");
    EXPECT_TRUE(clam->IsOpen());
    EXPECT_EQ(pearl->CurrentState(), ObjectState::Active);

    const Vec2 middle = Find("Clam")->Position();
    // Each round shuts the clam and opens it again, so the second side starts from the same state
    // as the first.
    for (const float side : {-1.2f, 1.2f}) {
        TapAndWait("Clam/Lid/OpenLeaf");
        ASSERT_FALSE(clam->IsOpen());
        // The pearl is not taken away when the lid shuts; its state alone changes, and it is
        // Active again once the lid opens.
        EXPECT_NE(pearl->CurrentState(), ObjectState::Active);
        LookAt(middle);
        // Touches a fixed point 1.2 to one side of the middle and 0.8 above it, because where the
        // finger lands is the very thing under test.
        Down(middle + Vec2(side, 0.8f));
        Up();
        Run(1);
        EXPECT_TRUE(clam->IsOpen()) << side;
        EXPECT_EQ(pearl->CurrentState(), ObjectState::Active) << side;
    }
}

TEST_F(BeachTest, TheBucketIsFilledAtTheSandPileAndTippedOutIntoACastleThatIsThereNextTime) {
    const auto bucket = Item<BeachSandBucketItem>("BeachBucket");
    // With no castle at the start, the single one found later must come from this bucket.
    ASSERT_TRUE(Items("Beach_SandCastle").empty());
    Drag(bucket, Find("SandPile/Pile"));
    EXPECT_TRUE(bucket->IsFull());
    EXPECT_TRUE(WasHeard("Beach_Bucket_Scoop"));

    Drag(bucket, Find("CastleSpot/Spot"));
    EXPECT_FALSE(bucket->IsFull());
    EXPECT_TRUE(WasHeard("Beach_Bucket_Castle"));
    ASSERT_EQ(Items("Beach_SandCastle").size(), 1u);
    // The place is noted before the relaunch, so that the castle loaded from the save can be
    // compared with it.
    const Vec2 castle = PlaceOf(Item("Beach_SandCastle"));

    Relaunch();
    ASSERT_EQ(Items("Beach_SandCastle").size(), 1u);
    EXPECT_VEC_NEAR(PlaceOf(Item("Beach_SandCastle")), castle, 0.1f);
}

} // namespace

namespace {

TEST_F(BeachTest, ATapPutsATorchOutAndLightsItAgainAndByNightTheBeachDarkensRoundItsGlow) {
    ExpectSwitchesOffAndOn("SandTorch/Switch", "SandTorch/Flame", "Woods_Fire_Out", "Woods_Fire_Light");

    // Reads the sprite's own switch. The airship further down is judged by its alpha instead, 0 by
    // day and 1 by night.
    const auto isShown = [](std::string_view path) { return Find<VectorSprite>(path)->IsEnabled(); };
    const std::vector<std::string_view> dusk = {"NightSand/Left",      "CableCar/Night",       "CableCar/Leaf/Night",
                                                "Dolphin/Body/Night",  "WestPalm/Crown/Night", "Umbrella/Night",
                                                "SandTorch/Flame/Glow"};
    for (const auto path : dusk) EXPECT_FALSE(isShown(path)) << path;
    // The airship is a thing to carry, which no night list names: it has its own look of the night.
    const auto airship = Item("Beach_AirShip")->Self()->FindChild("Visual/Night")->Get<VectorSprite>();
    Run(0.1f);
    EXPECT_EQ(airship->Alpha(), 0);
    // Not with Tap, which pans towards it: the sky goes along with the view.
    Down(Find("Sun")->Position());
    Up();
    // The touch on the sun brings the night on, and three seconds let the change finish before the
    // pictures are read.
    Run(3);
    for (const auto path : dusk) EXPECT_TRUE(isShown(path)) << path;
    EXPECT_EQ(airship->Alpha(), 1);
    // The gull is a creature, and keeps its colours by night as the crab and the turtle do.
    EXPECT_FALSE(Find("Gull")->FindChild("Night")->IsActiveInScene());

    // By night the door's window is lit as the cabin's are, and once opened it stays lit in every picture of its
    // swing.
    EXPECT_EQ(Find<VectorSprite>("CableCar/Leaf/Night")->GetPicture().Name(), "beach-props#cabin-door-lit-1");
    Tap(Find("CableCar/ShutLeaf"));
    Run(1);
    const std::string swung{Find("CableCar/Leaf")->Get<VectorSprite>()->GetPicture().Name()};
    // The door must have left its first picture. Otherwise the comparison below would hold for a
    // door that never swung.
    ASSERT_NE(swung, "mountain-props#cabin-1");
    // The lit picture has to carry the same final number as the door's. If the door shows
    // "mountain-props#cabin-4", the part after the last hyphen is "4", and the window must show
    // "beach-props#cabin-door-lit-4".
    EXPECT_EQ(Find<VectorSprite>("CableCar/Leaf/Night")->GetPicture().Name(),
              "beach-props#cabin-door-lit-" + swung.substr(swung.rfind('-') + 1));
}

TEST_F(BeachTest, TheSwimmerRidesTheWavesWithTheWaterRoundHerSoAsMuchOfHerShowsAtEveryMoment) {
    const auto swimmer = Item<Animal>("Human05");
    ASSERT_EQ(HolderOf(swimmer), "Sea/SeaWaterArea");
    Run(1);
    ASSERT_TRUE(swimmer->Waterline());
    // The height of the waterline above her origin. It reads the optional without a check, so each
    // call needs the assertion on Waterline before it.
    const auto depth = [&] { return *swimmer->Waterline() - PlaceOf(swimmer).y; };
    const float first = depth();
    float lowest = PlaceOf(swimmer).y, highest = lowest;
    // Twelve looks half a second apart follow her for six seconds. If she rises by 0.2, the
    // waterline has to rise by 0.2 as well, give or take 0.02.
    for (int moment = 1; moment <= 12; ++moment) {
        Run(0.5f);
        ASSERT_TRUE(swimmer->Waterline());
        EXPECT_NEAR(depth(), first, 0.02f) << "at moment " << moment;
        lowest = std::min(lowest, PlaceOf(swimmer).y);
        highest = std::max(highest, PlaceOf(swimmer).y);
    }
    // Without this, a swimmer who lay quite still would pass the check on depth.
    EXPECT_GT(highest - lowest, 0.3f) << "she does not bob";
}

TEST_F(BeachTest, AnOldFileWithTheShipsCourseAndOpenedCoconutsStillLoads) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    std::string text = SavedText();
    const std::string beach = R"({"Key":30500,"Value":{)";
    // Both texts must occur in the save. ReplaceAll would otherwise change nothing, and the test
    // would load an ordinary file.
    ASSERT_TRUE(ContainsText(text, beach));
    ASSERT_TRUE(ContainsText(text, R"("Packed":true)"));
    // The course of a voyage that early versions kept for the ship; nothing reads it any more.
    const std::string course =
        R"("S-SHIPNAV1":{"Progress":0.5,"FirstlyChooseDesert":true,"FirstlyChooseAtlantis":false,)"
        R"("UniqueId":"S-SHIPNAV1","LocationId":30100,"DefaultLocationId":30100,)"
        R"("$type":"QZ.Oddmere.Holiday.ShipNavigationSaveData"},)";
    // The course goes in right behind the opening brace of the beach's entry. It ends with a
    // comma, so the entries that were there follow on correctly. The second replacement opens
    // every coconut in the file.
    text = ReplaceAll(ReplaceAll(text, beach, beach + course), R"("Packed":true)", R"("Packed":false)");
    const size_t things = Items().size();
    Relaunch([&] { folder.Write(SaveFile, text); });
    // The extra entry neither adds an item nor costs one.
    EXPECT_EQ(Items().size(), things);
    for (const auto& nut : Items("Beach_Tree_Coconut")) {
        EXPECT_FALSE(nut.Cast<BeachCoconutItem>()->IsPacked());
        // The opened look has to come from the loaded state alone, since no nut is tapped in this
        // test.
        EXPECT_TRUE(nut->Self()->FindChild("Model/Unpacked")->IsActiveSelf());
    }
    // The old file must not only load: what came of it has to be fit for saving again.
    EXPECT_TRUE(Manager()->SaveSceneData());
}

TEST_F(BeachTest, ThePlaneWithItsPilotAndTheBoatWithItsCrewAreFoundAsTheyWereLeft) {
    Drag(Item("Pig"), Find("FlyPlane/Plane/Seat"), 2);
    Drag(Item("Cow"), Find("Boat/Bench"));
    Drag(Item("Monkey"), Find("Boat/Bench"));
    const auto nut = Item<BeachCoconutItem>("Beach_Tree_Coconut");
    Tap(nut->Self());
    ASSERT_FALSE(nut->IsPacked());
    // Several nuts share one name, so the tapped one is remembered by its place.
    const Vec2 tapped = PlaceOf(nut);
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Pig")), "Plane/Seat");
    // The plane is given two seconds after the relaunch before its flight and its half size are
    // checked.
    Run(2);
    EXPECT_TRUE(Plane()->IsFlying());
    EXPECT_NEAR(Find("FlyPlane/Plane")->LocalScale().x, 0.5f, 0.01f);
    EXPECT_EQ(HolderOf(Item("Cow")), "Boat/Bench");
    EXPECT_EQ(HolderOf(Item("Monkey")), "Boat/Bench");
    bool opened = false;
    // Looks for an open nut within half a unit of the remembered place. An open one elsewhere, or
    // a closed one here, does not count.
    for (const auto& nut : Items("Beach_Tree_Coconut"))
        opened = opened || (glm::distance(PlaceOf(nut), tapped) < 0.5f && !nut.Cast<BeachCoconutItem>()->IsPacked());
    EXPECT_TRUE(opened);
}

} // namespace

namespace {

// Enters no location of its own, as BeachTest does: each test enters the beach itself and names
// the other end of its trip.
class BeachAndDeepSeaTest : public LocationTest {
protected:
    /// Opens the door to the location if it is shut, and drops the character in its doorway.
    void Through(const std::string& location, std::string_view who) {
        Ref<SceneDoorBase> door;
        for (const auto& each : Object::FindAll<SceneDoorBase>())
            if (each->DoorTargetSceneID() == LocationTypeHelper::FindLocationId(location)) door = each;
        // A failed assertion leaves only this helper, not the test that called it. That is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(door);
        LookAt(door->Self()->Position());
        // Only a shut door is tapped; one that already stands open is used as it is.
        if (!door->IsOpen()) Tap(door->Self()->FindChild("ShutLeaf"));
        Run(1);
        Drag(Item(who), Vec2(door->Self()->Position()) + Vec2(0, 1), 1);
        // The drop in the doorway starts a change of location, so nothing may be looked up until
        // the load is over. The run after it gives the character time to arrive.
        WaitForLoad();
        Run(1.5f);
    }
};

TEST_F(BeachAndDeepSeaTest, ACharacterDivesThroughTheSubmarinesHatchAndComesBackUpOnTheBeach) {
    Enter("Beach", {"DeepSea"});
    ASSERT_NO_FATAL_FAILURE(Through("DeepSea", "Human05"));
    ASSERT_EQ(Scenes::Active()->Name(), "DeepSea");
    // Exactly one shows that she was neither lost on the way nor doubled.
    EXPECT_EQ(Items("Human05").size(), 1u);

    ASSERT_NO_FATAL_FAILURE(Through("Beach", "Human05"));
    ASSERT_EQ(Scenes::Active()->Name(), "Beach");
    ASSERT_EQ(Items("Human05").size(), 1u);
    // She comes out by the door she left through, within 8 units of the submarine to either side.
    EXPECT_LT(std::abs(PlaceOf(Item("Human05")).x - Find("Submarine")->Position().x), 8);
}

TEST_F(BeachAndDeepSeaTest, ACharacterPutInTheOpenCableCarRidesUpTheMountainAndBackDown) {
    // The cabin hangs from the cable over its deck: let go on the deck under it, or held up against its door, she
    // goes in; let go on the sand well in front of the deck, she stays on the beach.
    for (const float up : {-4.f, 0.f, 1.5f, 3.f, 5.f}) {
        SCOPED_TRACE(fmt::format("let go with her feet {} over the deck", up));
        // The beach is entered anew for each height, because a round that succeeds ends on the
        // mountain.
        Enter("Beach", {"Mountain"});
        const auto door = Find<SceneDoorBase>("CableCar");
        LookAt(door->Self()->Position());
        if (!door->IsOpen()) Tap(Find("CableCar/ShutLeaf"));
        Run(1);
        const Ref<ItemDraggable> pig = Item("Pig");
        Carry(pig, Vec2(door->Self()->Position()) + Vec2(0, up));
        Up();
        Run(1);
        // Only the -4 round lets go on the sand. No trip begins there, so it must skip the wait
        // for a load.
        if (up < 0) {
            EXPECT_EQ(HolderOf(pig), "SceneRoot");
            continue;
        }
        WaitForLoad();
        Run(1.5f);
        EXPECT_EQ(Scenes::Active()->Name(), "Mountain");
        EXPECT_EQ(Items("Pig").size(), 1u);
    }

    // Sets out from the mountain, where the last round, at height 5, has left the pig.
    ASSERT_NO_FATAL_FAILURE(Through("Beach", "Pig"));
    ASSERT_EQ(Scenes::Active()->Name(), "Beach");
    EXPECT_EQ(Items("Pig").size(), 1u);
}

} // namespace
