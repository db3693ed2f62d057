// The amusement park, played through touches.
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/amusement_park/ParkFan.h"
#include "areas/pets/amusement_park/ParkMap.h"
#include "areas/pets/amusement_park/PetsParkFerrisWheel.h"
#include "areas/pets/amusement_park/PetsParkGate.h"
#include "areas/pets/amusement_park/PetsParkMachineButton.h"
#include "areas/pets/amusement_park/PetsParkMechworkBlue.h"
#include "areas/pets/amusement_park/PetsParkMechworkYellow.h"
#include "areas/pets/amusement_park/PetsParkRockingShip.h"
#include "areas/pets/amusement_park/PetsParkSlingShot.h"
#include "areas/pets/amusement_park/PetsParkTrainDoor.h"
#include "areas/pets/amusement_park/PetsParkTreeRattan.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Plays the park by touch. A test drags, taps or holds a finger on something found by its path in
// the scene, then lets time pass with Run, because rides, levers and doors change over many
// frames. Relaunch shows which of it is kept.
class AmusementParkTest : public LocationTest {
protected:
    void EnterPark() {
        Enter("AmusementPark", {"EnchantedCafe"});
        Run(1);
    }

    static Ref<PetsParkFerrisWheel> Wheel() { return Find<PetsParkFerrisWheel>("FerrisWheel"); }
    static Ref<PetsParkRockingShip> Ship() { return Find<PetsParkRockingShip>("RockingShip"); }
    static Ref<PetsParkSlingShot> Slingshot() { return Find<PetsParkSlingShot>("Slingshot"); }
    // Serves people and animals that are an Animal; pets have a face type of their own, read
    // through ItemPet.
    static AnimalFaceType FaceOf(std::string_view character) {
        return Item<Animal>(character)->GetAnimalVisual()->GetAnimalFaceType();
    }
    // Angles above 180 come out as negative, so 350 becomes -10. A lean to either side can then be
    // compared around 0.
    static float Angle(std::string_view path) {
        const float angle = Find(path)->LocalEuler().z;
        return angle > 180 ? angle - 360 : angle;
    }
};

TEST_F(AmusementParkTest, TheWheelStartsWhenEverySeatIsTakenAndItsPassengersSmileUntilItStops) {
    EnterPark();
    // One of the eight cabins is taken from the start, which leaves the seven that are filled
    // below.
    ASSERT_EQ(HolderOf(Item("ChildPig")), "Wheel/Sky");
    const auto lever = Wheel()->Button();
    EXPECT_TRUE(lever->IsBlinking());
    // It blinks paler, never darker, which would turn its red brown.
    const Color lit = lever->ActiveColor(), unlit = lever->InactiveColor();
    EXPECT_NE(unlit, lit);
    for (const auto& [from, to] : {std::pair{lit.r, unlit.r}, std::pair{lit.g, unlit.g}, std::pair{lit.b, unlit.b}})
        EXPECT_GE(to, from);

    Drag(Item("Human03"), Find("FerrisWheel/Wheel/Pink"));
    Drag(Item("HumanChild02"), Find("FerrisWheel/Wheel/Lime"));
    Drag(Item("ChildRaccoon"), Find("FerrisWheel/Wheel/Orange"));
    // On finds a passenger by the place that holds it, so this one is taken straight off another
    // ride.
    Drag(On("RockingShip/Hull/Bow"), Find("FerrisWheel/Wheel/Teal"));
    Drag(On("BlueLift/Board/Top"), Find("FerrisWheel/Wheel/Red"));
    Drag(On("EastBench/Cushions"), Find("FerrisWheel/Wheel/Violet"));
    // Seven of eight seats are taken, and that must not be enough.
    EXPECT_FALSE(Wheel()->IsOperating());
    // The eighth passenger starts the ride by sitting down; the lever is not touched.
    Drag(Item("Human05"), Find("FerrisWheel/Wheel/Navy"), 0.5f);
    ASSERT_TRUE(Wheel()->IsOperating());
    EXPECT_TRUE(WasHeard("AmusementPark_FerrisWheel_On"));
    EXPECT_EQ(FaceOf("ChildPig"), AnimalFaceType::Happy);
    EXPECT_FALSE(lever->IsBlinking());

    // The cabins hang upright however far the wheel has turned.
    Run(4);
    EXPECT_GT(Wheel()->CurrentRotateSpeed(), 0);
    // Euler counts the turn of the wheel as well, unlike the local angle that the helper Angle
    // reads. It stays at 0 because the cabin turns back as far as the wheel turns.
    EXPECT_NEAR(Find("FerrisWheel/Wheel/Pink")->Euler().z, 0, 0.01f);

    Run(10);
    // The ride is over before the wheel has to be at rest. Faces and lever go back with the end of
    // the ride, while the speed is checked four seconds later.
    EXPECT_FALSE(Wheel()->IsOperating());
    EXPECT_EQ(FaceOf("ChildPig"), AnimalFaceType::Normal);
    EXPECT_TRUE(lever->IsBlinking());
    Run(4);
    EXPECT_EQ(Wheel()->CurrentRotateSpeed(), 0);

    // The seats are kept over a relaunch, yet a wheel that is full when the park loads must not
    // set off by itself.
    Relaunch();
    EXPECT_EQ(HolderOf(Item("Human05")), "Wheel/Navy");
    EXPECT_FALSE(Wheel()->IsOperating());
}

TEST_F(AmusementParkTest, AFingerSpinsTheWheelWhichClicksAndCoastsToRestAndNeverFasterThanItsRide) {
    EnterPark();
    const Vec2 hub = Find("FerrisWheel/Hub")->Position();
    LookAt(hub);
    const float before = Angle("FerrisWheel/Wheel");
    ASSERT_EQ(before, 0);
    // A quarter turn, clockwise, from the right of the hub to under it, clear of the rider in the top cabin: the
    // wheel turns back past its 0 at once.
    Down(hub + 4.f * Vec2(std::cos(glm::radians(5.f)), std::sin(glm::radians(5.f))));
    EXPECT_TRUE(WasHeard("AmusementPark_FerrisWheel_Spin"));
    // Nine moves of 10 degrees take the finger from 5 to -85 degrees on a circle of 4 units around
    // the hub. The pause after each lets the wheel follow.
    for (int step = 1; step <= 9; ++step) {
        const float a = glm::radians(5.f - float(step) * 10);
        Move(hub + 4.f * Vec2(std::cos(a), std::sin(a)));
        Run(0.05f);
    }
    Up();
    Run(0.1f);
    EXPECT_LT(Angle("FerrisWheel/Wheel"), 0);
    // The finger went through 90 degrees, and more than half of that must have reached the wheel.
    // DeltaAngle measures the short way round, so passing 0 does no harm.
    EXPECT_GT(std::abs(DeltaAngle(before, Angle("FerrisWheel/Wheel"))), 45);
    // Clockwise is negative, so the wheel is still coasting while its speed is below 0, and -30 is
    // the fastest that it may go this way.
    EXPECT_LT(Wheel()->CurrentRotateSpeed(), 0);
    EXPECT_GE(Wheel()->CurrentRotateSpeed(), -30);
    EXPECT_TRUE(PropSound::ScenePlayer()->IsSoundPlaying("AmusementPark_FerrisWheel_Spin"));
    Run(4);
    EXPECT_EQ(Wheel()->CurrentRotateSpeed(), 0);
    // A spin by hand is not a ride, even with a passenger in a cabin.
    EXPECT_FALSE(Wheel()->IsOperating());
    EXPECT_FALSE(PropSound::ScenePlayer()->IsSoundPlaying("AmusementPark_FerrisWheel_Spin"));
}

TEST_F(AmusementParkTest, TheShipSwingsHigherForItsLeverThenOutToRestAndSwingsFromWhereAFingerLetsItGo) {
    EnterPark();
    Tap(Find("RockingShip/Lever/Knob"));
    Run(0.6f);
    ASSERT_TRUE(Ship()->IsOperating());
    // The passenger in the bow is a pet, so its face is read from its PetVisual and not with
    // FaceOf.
    EXPECT_EQ(On("RockingShip/Hull/Bow").Cast<ItemPet>()->GetPetVisual()->GetPetFaceType(), ItemPetFaceType::Happy);
    float highest = 0;
    // Notes the widest lean to either side, tenth by tenth of a second. A ride that did not end
    // within about 20 seconds would leave the loop and fail below.
    for (int i = 0; i < 200 && Ship()->IsOperating(); ++i) {
        Run(0.1f);
        highest = std::max(highest, std::abs(Ship()->CurrentAngle()));
    }
    EXPECT_FALSE(Ship()->IsOperating());
    EXPECT_NEAR(highest, 40, 0.5f);
    EXPECT_TRUE(Ship()->Button()->IsBlinking());
    EXPECT_NEAR(Angle("RockingShip/Hull"), 0, 0.5f);

    // Pulled to the right by hand and let go, once the lever is back.
    Run(0.6f);
    const Vec2 hull = Find("RockingShip/Hull/Picture")->Position();
    LookAt(hull);
    Down(hull + Vec2(0, -2.5f));
    EXPECT_TRUE(WasHeard("AmusementPark_RockingBoat_Pull"));
    // The finger holds the hull 2.5 units below the middle of its picture and goes 6 to the right,
    // which must lean it by about 20 degrees.
    Move(hull + Vec2(6, -2.5f));
    Run(0.2f);
    EXPECT_NEAR(Angle("RockingShip/Hull"), 20, 1);
    Up();
    Run(0.5f);
    // The lever stops blinking while the ship swings from the hand, and its blinking again is the
    // sign of rest that the loop below waits for.
    EXPECT_FALSE(Ship()->Button()->IsBlinking());
    for (int i = 0; i < 200 && !Ship()->Button()->IsBlinking(); ++i) Run(0.1f);
    EXPECT_TRUE(Ship()->Button()->IsBlinking());
    EXPECT_NEAR(Angle("RockingShip/Hull"), 0, 0.5f);
}

TEST_F(AmusementParkTest, AShipWhoseSwingArrivesEarlyStillStopsAndGivesItsLeverBack) {
    // Its curve reaches the end of each swing half way through it.
    EnterInline(R"(
from: location
props:
  RockingShip: {from: AmusementPark/rocking-ship, at: [0, -5.3], PetsParkRockingShip: {moveCurve: [[0, 0], [0.5, 1], [1, 1]], playDuration: 1}}
)",
                "AmusementPark");
    Run(1);
    Tap(Find("RockingShip/Lever/Knob"));
    Run(0.6f);
    ASSERT_TRUE(Ship()->IsOperating());
    // From 0.5 to 1 the curve stays at 1, so the ship stands still for the second half of each
    // swing. The ride must still find its end within 20 seconds or so.
    for (int i = 0; i < 200 && Ship()->IsOperating(); ++i) Run(0.1f);
    EXPECT_FALSE(Ship()->IsOperating());
    Run(0.6f);
    EXPECT_TRUE(Ship()->Button()->IsBlinking());
    // Exactly 0 here, where the ship with its usual curve is allowed half a degree.
    EXPECT_EQ(Ship()->CurrentAngle(), 0);
}

TEST_F(AmusementParkTest, TheSlingshotPullsItsCabinDownBouncesAndSettlesAndAFingerCanPullItToo) {
    EnterPark();
    // Both heights are read before the lever is touched, as the cabin's place of rest can be
    // measured only while it hangs still.
    const float middle = Slingshot()->Cabin()->Position().y;
    const float bottom = Find("Slingshot/Bottom")->Position().y;
    Tap(Find("Slingshot/Lever/Knob"));
    // By now the cabin is near its lowest point but need not have reached it, hence the wide
    // margin.
    Run(1.9f);
    EXPECT_NEAR(Slingshot()->Cabin()->Position().y, bottom, 0.3f);
    EXPECT_TRUE(WasHeard("AmusementPark_Slingshot_Tension"));
    Run(0.6f);
    EXPECT_TRUE(Slingshot()->IsPlaying());
    for (int i = 0; i < 300 && Slingshot()->IsOperating(); ++i) Run(0.1f);
    EXPECT_FALSE(Slingshot()->IsOperating());
    EXPECT_NEAR(Slingshot()->Cabin()->Position().y, middle, 0.01f);
    // The column may come to rest at a lean of up to 10 degrees either way; the hundredth on top
    // is for rounding.
    EXPECT_NEAR(Angle("Slingshot/LeftColumn"), 0, 10.01f);
    // Its bands reach from the tops of the columns to the cabin's hub, however small the ride is drawn.
    for (const auto& [band, from, to] : {std::tuple{"LeftBand", "LeftTop", "Cabin/LeftHook"},
                                         std::tuple{"RightBand", "Cabin/RightHook", "RightTop"}}) {
        const auto at = [](std::string_view name) { return Vec2(Find(fmt::format("Slingshot/{}", name))->Position()); };
        // A band is stretched by its scale, so its world scale along x is its length and has to
        // match the distance between its two ends.
        EXPECT_NEAR(Find(fmt::format("Slingshot/{}", band))->WorldScale().x, glm::distance(at(from), at(to)), 0.01f)
            << band;
    }

    // A pull far below the bottom stops at the bottom, once the lever is back. The finger takes the ball by its free
    // side, away from the rider on its right seat.
    Run(0.6f);
    const Vec2 cabin = Slingshot()->Cabin()->Position();
    LookAt(cabin);
    Down(cabin + Vec2(-2.5f, 2));
    // The finger goes 14 units down from where it took hold, much farther than the cabin may
    // follow.
    Move(cabin + Vec2(-2, -12));
    Run(0.2f);
    EXPECT_NEAR(Slingshot()->Cabin()->Position().y, bottom, 0.01f);
    Up();
    Run(0.2f);
    EXPECT_TRUE(Slingshot()->IsPlaying());
    // Waits on IsPlaying, which also holds for a throw by hand, where the ride from the lever was
    // followed with IsOperating.
    for (int i = 0; i < 300 && Slingshot()->IsPlaying(); ++i) Run(0.1f);
    Run(0.5f);
    EXPECT_NEAR(Slingshot()->Cabin()->Position().y, middle, 0.01f);
    EXPECT_TRUE(Slingshot()->Button()->IsBlinking());
}

TEST_F(AmusementParkTest, ATicketOpensTheGateForAWhileAndIsBackInItsPlaceAfterARelaunch) {
    EnterPark();
    const auto gate = Find<PetsParkGate>("Gate");
    const auto ticket = Item("ParkTicket");
    // There are several tickets, and a relaunch makes their objects anew, so the id is what finds
    // this one again.
    const std::string id = ticket->UniqueDataID();
    const Vec2 start = PlaceOf(ticket);
    // The source of a picture tells which frame of the swing is being shown, so two leaves can be
    // compared frame for frame.
    const auto picture = [](std::string_view path) { return Find(path)->Get<VectorSprite>()->GetPicture().Source(); };
    const auto shut = picture("Gate/Leaf");
    Drag(ticket, Find("Gate/TicketBox/Slot"), 1);
    EXPECT_TRUE(gate->IsOpen());
    // The ticket is used up by the slot; after the relaunch it must be active again in its old
    // place.
    EXPECT_NE(ticket->CurrentState(), ObjectState::Active);
    Run(2);
    // The leaf's night look swings open with it, frame for frame, and shut again.
    EXPECT_NE(picture("Gate/Leaf"), shut);
    EXPECT_EQ(picture("Gate/Leaf/Night"), picture("Gate/Leaf"));
    // A second ticket while the gate stands open keeps it open longer. About 3.5 seconds after
    // that drop it is still open, and a second later it is shut.
    Drag(Item("ParkTicket", 1), Find("Gate/TicketBox/Slot"), 1);
    Run(2.5f);
    EXPECT_TRUE(gate->IsOpen());
    Run(1);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(WasHeard("General_Door_Plastic_Swing_Close"));
    Run(1);
    EXPECT_EQ(picture("Gate/Leaf"), shut);
    EXPECT_EQ(picture("Gate/Leaf/Night"), shut);

    // The station's door lets its own sound out.
    Tap(Find("Station/ShutLeaf"));
    Run(1);
    EXPECT_TRUE(WasHeard("AmusementPark_Ambience_Station"));

    Relaunch();
    const auto tickets = Items("ParkTicket");
    // The tickets are searched by id, since their order after a relaunch is nothing to rely on.
    const auto again = std::ranges::find_if(tickets, [&](const auto& each) { return each->UniqueDataID() == id; });
    ASSERT_NE(again, tickets.end());
    EXPECT_NEAR(glm::distance(PlaceOf(*again), start), 0, 0.3f);
    EXPECT_EQ((*again)->CurrentState(), ObjectState::Active);
    EXPECT_FALSE(Find<PetsParkGate>("Gate")->IsOpen());
}

TEST_F(AmusementParkTest, TheLiftBringsUpItsStockTheSpringJumpsAndTheBoxHidesItsGuest) {
    EnterPark();
    const auto board = Find<ActionAreaAttach>("BlueLift/Board/Top");
    // The board may carry something already, so the test compares with this count and not with a
    // fixed number.
    const int before = board->PossessedCount();
    Tap(Find("BlueLift/Board/Touch"));
    Run(0.5f);
    // Two taps half a second apart must add one item in all, counted after the board has had two
    // seconds to come to rest.
    Tap(Find("BlueLift/Board/Touch"));
    Run(2);
    EXPECT_EQ(board->PossessedCount(), before + 1);
    EXPECT_FALSE(Find<PetsParkMechworkBlue>("BlueLift")->IsMoving());

    Tap(Find("GreenSpring/Board/Touch"));
    Run(0.2f);
    EXPECT_TRUE(WasHeard("General_SpringRider"));

    const auto box = Find<PetsParkMechworkYellow>("YellowBox");
    ASSERT_TRUE(box->IsOpen());
    // The guest is held on to here because the test follows the same object through hiding and
    // coming back.
    const auto frog = On("YellowBox/Inside");
    ASSERT_TRUE(frog);
    // The door's night look swings with it, frame for frame.
    const auto picture = [](std::string_view path) { return Find(path)->Get<VectorSprite>()->GetPicture().Source(); };
    // An open and a shut door are touched at different places: OpenDoor shuts the box, and
    // ShutDoor opens it.
    Tap(Find("YellowBox/OpenDoor"));
    Run(0.5f);
    EXPECT_FALSE(box->IsOpen());
    // The guest is hidden and not removed, which is why it can be active again once the door
    // opens.
    EXPECT_EQ(frog->CurrentState(), ObjectState::InActiveAndHiding);
    EXPECT_EQ(picture("YellowBox/Door/Night"), picture("YellowBox/Door"));
    Tap(Find("YellowBox/ShutDoor"));
    Run(0.7f);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_EQ(frog->CurrentState(), ObjectState::Active);
    EXPECT_EQ(picture("YellowBox/Door/Night"), picture("YellowBox/Door"));
}

TEST_F(AmusementParkTest, TheFanSpinsUpAndDownTheMapOpensInAHandAndTheCreeperRollsUpAndDown) {
    EnterPark();
    const auto fan = Item<ParkFan>("ParkFan");
    Tap(fan->Self());
    Run(0.5f);
    EXPECT_TRUE(fan->IsOn());
    // Half a second of spinning up gives about half of the top speed, give or take 60.
    EXPECT_NEAR(fan->CurrentSpeed(), ParkFan::MAXSPEED / 2, 60);
    Tap(fan->Self());
    Run(1.2f);
    EXPECT_FALSE(fan->IsOn());
    EXPECT_EQ(fan->CurrentSpeed(), 0);

    // The traveller reads the map open in her hand; laid down, it folds, and it opens again in another hand.
    const auto map = Item<ParkMap>("ParkMap");
    ASSERT_TRUE(map->IsInHand());
    EXPECT_FALSE(map->IsFolded());
    // Laid down 4 units to the side of her and 1 lower, clear of her hands, so that the map ends
    // up in none.
    Drag(map, Vec2(PlaceOf(Item("HumanChild02"))) + Vec2(4, -1), 1);
    ASSERT_FALSE(map->IsInHand());
    EXPECT_TRUE(map->IsFolded());
    Drag(map, PartOf(Item("HumanChild02"), "RightHandArea"), 1);
    ASSERT_TRUE(map->IsInHand());
    EXPECT_FALSE(map->IsFolded());
    Drag(map, Vec2(PlaceOf(Item("HumanChild02"))) + Vec2(4, -1), 1);
    EXPECT_TRUE(map->IsFolded());

    const auto rattan = Find<PetsParkTreeRattan>("RattanTree");
    const auto night = Find<VectorSprite>("RattanTree/Rattan/Night");
    Tap(Find("RattanTree/Rattan/Touch"));
    Run(0.5f);
    EXPECT_FALSE(rattan->IsIdle());
    // Its night look rolls up with it.
    EXPECT_EQ(night->GetPicture(), Find<VectorSprite>("RattanTree/Rattan/Roll")->GetPicture());
    EXPECT_TRUE(WasHeard("AmusementPark_Bush"));
    // Nothing is tapped again: the creeper comes back down by itself and is idle within about 11
    // seconds of the tap.
    Run(10.5f);
    EXPECT_TRUE(rattan->IsIdle());
}

TEST_F(AmusementParkTest, ByNightFoodKeepsItsDayColoursInAHandOnATableAndInTheBasket) {
    EnterPark();
    // One piece of food for each way of lying about: held in a hand, out on a table and inside the
    // basket.
    const std::vector<Ref<ItemDraggable>> food = {
        PartOf(Item("HumanChild02"), "LeftHandArea")->Get<ActionAreaAttach>()->FirstItem(), Item("Watermelon"),
        On("Basket/Inside")};
    // Lists whether each sprite is shown and its tint. Hidden sprites are included, so a night
    // layer that gets switched on makes a difference just as a darker tint does.
    const auto looks = [&] {
        std::vector<std::tuple<bool, Color>> all;
        for (const auto& item : food)
            for (const auto& sprite : item->GetAllInChildren<VectorSprite>(Inactive::Include))
                all.emplace_back(sprite->IsShown(), sprite->Tint());
        return all;
    };
    for (const auto& item : food) ASSERT_TRUE(item);
    const auto byDay = looks();
    // Touching the sun brings the night, and the three seconds after it give the change time to
    // finish before the looks are compared.
    Down(Find("Sun")->Position());
    Up();
    Run(3);
    EXPECT_EQ(looks(), byDay);
    // The fruit shows in front of the basket's dusk, and behind its front.
    const auto sorting = [](Ref<Renderer> renderer) {
        // Pairs compare by layer first and by order within the layer second, which is how one
        // renderer comes to lie in front of another.
        return std::pair(SortingLayerValue(renderer->GetSortingLayer()), renderer->Order());
    };
    const auto fruit = sorting(On("Basket/Inside")->Self()->FindChild("Visual")->Get<Renderer>());
    EXPECT_GT(fruit, sorting(Find<Renderer>("Basket/Night")));
    EXPECT_LT(fruit, sorting(Find<Renderer>("Basket/Front/Night")));
}

TEST_F(AmusementParkTest, TheFirstPassengerWhoseSeatingSendsTheTrainOffCannotBeLiftedOffIt) {
    // A character and a pet, each the first to sit down, grabbed again in the very frame the train sets off.
    for (const std::string name : {"Human05", "Pet"}) {
        SCOPED_TRACE(name);
        // The park is entered anew for each passenger, so that each finds an empty train which has
        // not left yet.
        EnterPark();
        const Ref<ItemDraggable> passenger = name == "Pet" ? Items("Pet").back() : Item(name);
        const auto door = Find<PetsParkTrainDoor>("Train");
        Carry(passenger, Find<ActionArea>("Train/Train/Car/Front")->AreaCollider()->Bounds().Center());
        Up();
        // Goes on a single frame at a time to stop at the first one in which the train is
        // departing. A longer Run would miss the moment that this test is about.
        for (int frame = 0; frame < 120 && !door->IsDeparting(); ++frame) Step();
        ASSERT_TRUE(door->IsDeparting());
        const Vec2 held = PlaceOf(passenger) + Vec2(0, 0.8f);
        Down(held);
        // Twenty moves of 0.4 carry the finger 8 units to the right, so a passenger who could
        // still be lifted would be well clear of the seat when it is let go.
        for (int frame = 1; frame <= 20; ++frame) Move(held + Vec2(0.4f * float(frame), 1));
        Up();
        EXPECT_EQ(HolderOf(passenger), "Car/Front");
        EXPECT_NE(passenger->CurrentState(), ObjectState::Active);
    }
}

TEST_F(AmusementParkTest, APassengerOnTheTrainRidesOffToTheCafe) {
    EnterPark();
    Drag(Item("Human05"), Find("Train/Train/Car/Front"), 0.5f);
    const auto door = Find<PetsParkTrainDoor>("Train");
    ASSERT_TRUE(door->IsDeparting());
    EXPECT_TRUE(WasHeard("AmusementPark_Train_In"));
    // Nobody gets off a moving train, and a tap on its door waits for it.
    EXPECT_NE(Item("Human05")->CurrentState(), ObjectState::Active);
    Tap(Find("Train/Train/Engine/Door"));
    // The ride out of the park takes its time before the cafe is loaded, and loading takes as many
    // frames as it needs, so it is waited for and not timed.
    Run(3.5f);
    WaitForLoad();
    ASSERT_EQ(Scenes::Active()->Name(), "EnchantedCafe");
    // She gets off at the cafe's door to the park.
    ASSERT_TRUE(Item("Human05"));
    // She is looked up by name again because the active scene is now the cafe, and she has to
    // stand within 4 units of its gate to the park.
    EXPECT_LT(glm::distance(PlaceOf(Item("Human05")), Vec2(Find("ParkGate")->Position())), 4);
}

} // namespace
