// The fairytale ride, played through touches.
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetAccessoryAreas.h"
#include "areas/pets/fairytale_ride/FairytaleRideBeanStalk.h"
#include "areas/pets/fairytale_ride/FairytaleRideBigCake.h"
#include "areas/pets/fairytale_ride/FairytaleRideCauldronArea.h"
#include "areas/pets/fairytale_ride/FairytaleRideGiant.h"
#include "areas/pets/fairytale_ride/FairytaleRideGiantAxeItem.h"
#include "areas/pets/fairytale_ride/FairytaleRideGoldEggItem.h"
#include "areas/pets/fairytale_ride/FairytaleRideGooseItem.h"
#include "areas/pets/fairytale_ride/FairytaleRideGuard.h"
#include "areas/pets/fairytale_ride/FairytaleRideHarp.h"
#include "areas/pets/fairytale_ride/FairytaleRideMagicPotionItem.h"
#include "areas/pets/fairytale_ride/FairytaleRideRailwaySign.h"
#include "areas/pets/fairytale_ride/FairytaleRideRotateDoor.h"
#include "areas/pets/fairytale_ride/FairytaleRideSmallBlackBall.h"
#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrain.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrainRoot.h"
#include "areas/pets/fairytale_ride/FairytaleRideWindows.h"
#include "areas/pets/fairytale_ride/FairytaleRideWoodPileItem.h"
#include "content/characters/Animal.h"
#include "content/characters/SecretAnimalHolder.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

using GiantState = FairytaleRideGiant::GiantStateEnum;

class FairytaleRideTest : public LocationTest {
protected:
    void EnterRide() {
        Enter("FairytaleRide");
        Run(1);
    }

    static Ref<FairytaleRideGiant> Giant() { return Find<FairytaleRideGiant>("Giant"); }
    static Ref<FairytaleRideSpellBook> Book() { return Find<FairytaleRideSpellBook>("SpellBook"); }
    static Ref<FairytaleRideBigCake> Cake() { return Item<FairytaleRideBigCake>("BigCake"); }
    static Ref<Object> Mouth() { return Find("Giant/Root/Mouth"); }
    /// Also when it is out of sight.
    static Ref<Object> Part(std::string_view owner, std::string_view child) { return Find(owner)->FindChild(child); }
    static Ref<ActionAreaAttach> HideArea() { return Part("Giant", "Root/HideMonster")->Get<ActionAreaAttach>(); }
    /// A tap reaches her only while she walks.
    void WaitForWalk(const Ref<FairytaleRideGooseItem>& goose) {
        for (int i = 0; i < 100 && goose->State() != FairytaleRideGooseItem::GooseStateEnum::Walk; ++i) Run(0.1f);
    }
    static Ref<ActionAreaAttach> EggPool() { return Find<ActionAreaAttach>("Goose/Body/Eggs"); }

    /// Holds the axe against the stalk, moving a little, for that long.
    void Chop(float seconds) {
        const Ref<ItemDraggable> axe = Item("GiantAxe");
        const Vec2 stalk = Find<ActionArea>("Beanstalk/BeanStalkHover")->AreaCollider()->Bounds().Center();
        Carry(axe, stalk);
        for (int frame = 0; frame < int(seconds * Time::FramesPerSecond); ++frame)
            Move(stalk + Vec2(0.01f * float(frame % 2), 0));
        Up();
        Run(1.5f);
    }
};

TEST_F(FairytaleRideTest, TheSilentHarpWakesTheGiantAndTheHarpSendsHimBackToSleep) {
    EnterRide();
    ASSERT_TRUE(Find<FairytaleRideHarp>("Harp")->IsOn());
    EXPECT_EQ(Giant()->State(), GiantState::Idle);

    Tap(Find("Harp"));
    Run(0.5f);
    EXPECT_EQ(Giant()->State(), GiantState::WeakUp);
    EXPECT_TRUE(WasHeard("FairyTailRide_Giant_Wake"));

    Tap(Find("Harp"));
    Run(0.2f);
    EXPECT_EQ(Giant()->State(), GiantState::DonEat);
    Run(3);
    EXPECT_EQ(Giant()->State(), GiantState::Idle);
}

TEST_F(FairytaleRideTest, EveryTapOnTheGiantIsHeardAlsoWhileHeIsBusy) {
    EnterRide();
    Tap(Find("Giant/Root/TapBox"));
    EXPECT_EQ(Giant()->State(), GiantState::Tap);
    EXPECT_TRUE(WasHeard("FairyTailRide_Giant_Tap"));
    // Again before he is done.
    Tap(Find("Giant/Root/TapBox"));
    EXPECT_EQ(Giant()->State(), GiantState::Tap);
    EXPECT_TRUE(WasHeard("FairyTailRide_Giant_Refuse"));
}

TEST_F(FairytaleRideTest, FedTheCakeTheGiantShrinksAwayFreesHisGuestsAndIsStillGoneAfterARestartWithTheCakeUnlocked) {
    EnterRide();
    ASSERT_TRUE(Cake() && !Cake()->IsUnlocked());
    const Ref<ItemDraggable> monster = HideArea()->FirstItem();
    ASSERT_TRUE(monster);
    const Ref<Animal> secret = Find<SecretAnimalHolder>("Chair")->SecretAnimal();
    ASSERT_TRUE(secret);
    const Ref<FairytaleRideBigCake> cake = Cake();

    // A slice, fed while he still chews the cake, is eaten too, but the meal ends only once.
    Drag(Cake(), Mouth(), 0.5f);
    EXPECT_EQ(Giant()->State(), GiantState::FirstEat);
    Drag(Item("BigCakePiece"), Mouth(), 0.2f);
    Run(6);
    EXPECT_FALSE(Giant()->IsFirstEatCake());
    EXPECT_FALSE(Part("Giant", "Root")->IsActiveSelf());
    EXPECT_TRUE(Part("Giant", "Gone")->IsActiveSelf());
    EXPECT_FALSE(HideArea()->FirstItem());
    EXPECT_NE(HolderOf(monster), "Root/HideMonster");
    EXPECT_FALSE(secret->IsHidden());
    EXPECT_TRUE(WasHeard("FairyTailRide_Giant_Reveal"));
    EXPECT_TRUE(cake->IsUnlocked());

    Relaunch();
    EXPECT_FALSE(Part("Giant", "Root")->IsActiveSelf());
    EXPECT_TRUE(Part("Giant", "Gone")->IsActiveSelf());
    EXPECT_EQ(Giant()->State(), GiantState::None);
    // The eaten cake is home again, and it stays unlocked: he will not have it again.
    ASSERT_TRUE(Cake());
    EXPECT_TRUE(Cake()->IsUnlocked());
}

TEST_F(FairytaleRideTest, TheOpenBookLiftsTheShelfAndAReopeningDuringTheFallKeepsTheRestingHeight) {
    EnterRide();
    const Ref<ItemDraggable> potion = Item("MagicPotion01");
    const float resting = PlaceOf(potion).y;

    Tap(Book()->Self());
    Run(2.5f);
    ASSERT_TRUE(Book()->IsOpened());
    EXPECT_GT(PlaceOf(potion).y, resting + 1);

    Tap(Book()->Self());
    Run(0.2f);
    Tap(Book()->Self());
    Run(0.2f);
    Tap(Book()->Self());
    Run(1.5f);
    EXPECT_FALSE(Book()->IsOpened());
    EXPECT_NEAR(PlaceOf(potion).y, resting, 0.05f);
    EXPECT_EQ(HolderOf(potion), "Shelf/High");
}

TEST_F(FairytaleRideTest, TheGuardPatrolsWhileTheBookIsOpenAndFinishesHisRoundWhenItShuts) {
    using GuardState = FairytaleRideGuard::MoveStateEnum;
    EnterRide();
    const auto guard = Find<FairytaleRideGuard>("Guard");
    const Vec2 home = guard->Self()->Position();
    const Vec2 post = Find("GuardPost")->Position();

    Tap(Book()->Self());
    Run(0.2f);
    EXPECT_EQ(guard->State(), GuardState::Move);
    Run(3.5f);
    EXPECT_NEAR(glm::distance(Vec2(guard->Self()->Position()), post), 0, 0.01f);
    EXPECT_TRUE(WasHeard("FairyTailRide_Armor_Stop"));

    // Shut while he waits at his post: the walk home that was due still comes, and then he rests.
    Run(2.5f);
    Tap(Book()->Self());
    Run(8);
    EXPECT_EQ(guard->State(), GuardState::Idle);
    EXPECT_NEAR(glm::distance(Vec2(guard->Self()->Position()), home), 0, 0.01f);
}

TEST_F(FairytaleRideTest, TheMirrorShowsAFaceAtATapAndCrownsAPetCarriedPastIt) {
    EnterRide();
    const Ref<Object> mirror = Find("Mirror");
    Tap(mirror);
    Run(0.5f);
    EXPECT_TRUE(Part("Mirror", "Smile")->IsActiveSelf() || Part("Mirror", "Laugh")->IsActiveSelf());
    EXPECT_TRUE(WasHeard("FairyTailRide_Mirror_Appear"));
    Run(4.5f);
    EXPECT_TRUE(WasHeard("FairyTailRide_Mirror_Disappear"));

    const auto pet = Item<ItemPet>("Pet");
    ASSERT_TRUE(pet->HatArea()->PossessedObjects().empty());
    const Vec2 front = Find<ActionArea>("Mirror/Front")->AreaCollider()->Bounds().Center();
    Carry(pet, front);
    for (int frame = 0; frame < 60; ++frame) Move(front + Vec2(0.01f * float(frame % 2), 0));
    Up();
    Run(2);
    EXPECT_EQ(pet->HatArea()->PossessedObjects().size(), 1u);
}

TEST_F(FairytaleRideTest, TheAxeFellsTheBeanstalkWhoseTreasureBoxComesOutOnceAndStaysAfterARestart) {
    EnterRide();
    const auto stalk = Find<FairytaleRideBeanStalk>("Beanstalk");
    ASSERT_FALSE(Part("SceneRoot", "TreasureBox")->IsActiveSelf());

    Chop(8);
    EXPECT_TRUE(WasHeard("FairyTailRide_Beanstalk_Chop"));
    EXPECT_FALSE(stalk->IsFirstCut());
    EXPECT_LT(stalk->CurrentProgress(), 1);
    EXPECT_TRUE(Part("SceneRoot", "TreasureBox")->IsActiveSelf());

    const Ref<ItemDraggable> cup = Find<ActionAreaAttach>("TreasureBox/Inside")->FirstItem();
    ASSERT_TRUE(cup);
    Drag(cup, Vec2(20, -10.5f));
    EXPECT_EQ(HolderOf(cup), "SceneRoot");

    Relaunch();
    EXPECT_TRUE(Part("SceneRoot", "TreasureBox")->IsActiveSelf());
    EXPECT_FALSE(Find<FairytaleRideBeanStalk>("Beanstalk")->IsFirstCut());
    EXPECT_EQ(Find<FairytaleRideBeanStalk>("Beanstalk")->CurrentProgress(), 1);
}

TEST_F(FairytaleRideTest, OneLongPullOnTheHandleRegrowsTheFelledBeanstalkWithARisingFlute) {
    EnterRide();
    const auto stalk = Find<FairytaleRideBeanStalk>("Beanstalk");
    Chop(8);
    ASSERT_EQ(stalk->CurrentProgress(), 0);

    // One finger, held on the handle and pulled upwards for a second and a half.
    const Vec2 handle = TouchPoint(Find("Beanstalk/Shoot"));
    Down(handle);
    for (int frame = 0; frame < 90 && stalk->CurrentProgress() < 1; ++frame)
        Move(handle + Vec2(0, 0.02f * float(frame)));
    EXPECT_EQ(stalk->CurrentProgress(), 1);
    Up();
    EXPECT_TRUE(WasHeard("FairyTailRide_Beanstalk_Flute"));
    EXPECT_TRUE(Find<ActionArea>("Beanstalk/BeanStalkHover")->AreaCollider()->IsEnabled());
}

TEST_F(FairytaleRideTest, ATapMakesTheGooseLayAGoldenEggThatKeepsItsColourAlsoWhenTheSaveComesMidLay) {
    EnterRide();
    const auto goose = Find<FairytaleRideGooseItem>("Goose");
    const size_t inside = EggPool()->PossessedObjects().size();
    ASSERT_GT(inside, 0u);
    const Ref<ItemDraggable> egg = EggPool()->FirstItem();
    const Color colour = egg.Cast<FairytaleRideGoldEggItem>()->EggColor();

    WaitForWalk(goose);
    Tap(goose->Self());
    Run(4);
    EXPECT_EQ(EggPool()->PossessedObjects().size(), inside - 1);
    EXPECT_NE(HolderOf(egg), "Body/Eggs");
    EXPECT_TRUE(WasHeard("FairyTailRide_Goose_Laying"));

    // The next egg is still on its way down when the child leaves.
    WaitForWalk(goose);
    Tap(goose->Self());
    Run(0.6f);
    Relaunch();
    EXPECT_EQ(EggPool()->PossessedObjects().size(), inside - 2);
    int laid = 0;
    bool colourKept = false;
    for (const auto& item : Items("GoldEgg")) {
        if (HolderOf(item) == "Body/Eggs" || HolderOf(item).ends_with("Nest/In")) continue;
        ++laid;
        colourKept = colourKept || item.Cast<FairytaleRideGoldEggItem>()->EggColor() == colour;
    }
    EXPECT_EQ(laid, 2);
    EXPECT_TRUE(colourKept);
}

TEST_F(FairytaleRideTest, APotionPoursIntoTheCauldronAndDroppedInEmptyIsFilledWithTheNewBrewButNotWhileCorked) {
    EnterRide();
    const auto brew = Find<FairytaleRideCauldronArea>("Cauldron/Brew");
    const auto potion = Item<FairytaleRideMagicPotionItem>("MagicPotion01");
    ASSERT_FALSE(potion->IsEmpty());
    const Color pink = potion->LiquidColor();

    // Held over the cauldron, it pours once, and the brew takes its colour.
    const Vec2 over = Find<ActionArea>("Cauldron/CauldronHoverArea")->AreaCollider()->Bounds().Center();
    Carry(potion, over + Vec2(0, 2));
    for (int frame = 0; frame < 60; ++frame) Move(over + Vec2(0.01f * float(frame % 2), 2));
    EXPECT_TRUE(potion->IsEmpty());
    EXPECT_EQ(brew->CurrentLiquidColor(), pink);

    // Let go in it, empty and open, it comes out full of the brew.
    Up();
    Run(1.5f);
    EXPECT_TRUE(brew->Holds(potion));
    EXPECT_FALSE(potion->IsEmpty());

    // A stone dyes the brew its own colour; a corked empty bottle stays empty, and fills once uncorked.
    const auto corked = Item<FairytaleRideMagicPotionItem>("MagicPotion02");
    Drag(Item("MagicPotionStoper01"), Find("MagicPotion02")->FindChild("Neck"));
    ASSERT_TRUE(corked->HasStopper());
    Drag(corked, brew->Self());
    Drag(Item("MagicStone02"), brew->Self());
    EXPECT_FALSE(corked->IsEmpty()) << "it was full";
    EXPECT_TRUE(WasHeard("FairyTailRide_Cauldron"));

    // A pet jumps in: everything comes out, and the brew is gone for five seconds.
    Drag(Item("Pet"), brew->Self(), 0.3f);
    EXPECT_FALSE(brew->IsLiquidShown());
    Run(2);
    EXPECT_TRUE(brew->IsEmpty());
    EXPECT_EQ(Item("Pet")->CurrentState(), ObjectState::Active);
    EXPECT_EQ(HolderOf(Item("Pet")), "SceneRoot");
    EXPECT_TRUE(WasHeard("FairyTailRide_Cauldron_Explode"));
    Run(4);
    EXPECT_TRUE(brew->IsLiquidShown());
    // Bubbling again, it falls silent at the next jump.
    Run(1);
    ASSERT_TRUE(Manager()->GetSoundPlayer()->IsSoundPlaying("FairyTailRide_Cauldron"));
    Drag(Item("Pet"), brew->Self(), 0.3f);
    Run(1);
    EXPECT_FALSE(Manager()->GetSoundPlayer()->IsSoundPlaying("FairyTailRide_Cauldron"));
    Run(6);

    Relaunch();
    EXPECT_FALSE(Item<FairytaleRideMagicPotionItem>("MagicPotion01")->IsEmpty());
}

TEST_F(FairytaleRideTest, TwoPetsThatJumpIntoTheCauldronTogetherAreEachThrownOutOnce) {
    EnterRide();
    const auto brew = Find<FairytaleRideCauldronArea>("Cauldron/Brew");
    const std::vector<Ref<ItemDraggable>> pets = Items("Pet");
    ASSERT_GE(pets.size(), 2U);
    // The second is let go while the first is still on its way in.
    for (const Ref<ItemDraggable>& pet : {pets[0], pets[1]}) {
        pet->Holder()->InterruptAction(pet);
        ASSERT_TRUE(brew->TriggerAction(pet, true));
        Run(0.15f);
    }
    Run(3);
    for (const Ref<ItemDraggable>& pet : {pets[0], pets[1]}) {
        EXPECT_EQ(HolderOf(pet), "SceneRoot");
        EXPECT_EQ(pet->CurrentState(), ObjectState::Active);
    }
    EXPECT_TRUE(brew->IsEmpty());
}

TEST_F(FairytaleRideTest, CarriagesCoupleSlideRoundTheLoopSplitUnderTwoFingersAndStopAtTheLoweredBarrier) {
    EnterRide();
    const auto engine = Find<FairytaleRideTrain>("Engine");
    const auto red = Find<FairytaleRideTrain>("RedCarriage");
    const auto blue = Find<FairytaleRideTrain>("BlueCarriage");
    const auto sign = Find<FairytaleRideRailwaySign>("Barrier");
    ASSERT_FALSE(sign->IsSignOpen()) << "it starts down";
    // Set exactly the coupling distance apart, the engine and the red carriage start as one train.
    EXPECT_TRUE(red->IsConnectNextTrain());
    EXPECT_EQ(red->CurrentParent(), engine->CurrentParent());
    EXPECT_FALSE(blue->IsConnectNextTrain());

    // Pushed towards the red carriage, the blue one couples at the coupling distance.
    Down(blue->Self()->Position() + Vec3(0, 1.5f, 0));
    for (int step = 1; step <= 40; ++step) Move(Vec2(blue->Self()->Position()) + Vec2(-0.2f, 1.5f));
    Up();
    Run(0.5f);
    EXPECT_TRUE(blue->IsConnectNextTrain());
    EXPECT_TRUE(WasHeard("FairyTailRide_Train_Attach"));
    EXPECT_EQ(blue->CurrentParent(), engine->CurrentParent());
    EXPECT_NEAR(blue->Self()->Position().x - red->Self()->Position().x, FairytaleRideTrain::MinDistance, 0.01f);

    // Two fingers pull the train apart behind the red carriage.
    Down(engine->Self()->Position() + Vec3(0, 1.5f, 0), 0);
    Run(0.1f);
    Down(blue->Self()->Position() + Vec3(0, 1.5f, 0), 1);
    for (int step = 1; step <= 20; ++step) Move(Vec2(blue->Self()->Position()) + Vec2(0.3f, 1.5f), 1);
    Up(1);
    Up(0);
    Run(0.5f);
    EXPECT_NE(blue->CurrentParent(), engine->CurrentParent());
    EXPECT_EQ(red->CurrentParent(), engine->CurrentParent());

    // Flicked towards the lowered barrier, the train slides on and stops before it.
    const float barrier = sign->Self()->Position().x;
    Down(blue->Self()->Position() + Vec3(0, 1.5f, 0));
    for (int step = 1; step <= 6; ++step) Move(Vec2(blue->Self()->Position()) + Vec2(0.5f, 1.5f));
    Up();
    EXPECT_EQ(blue->CurrentParent()->TrainState(), TrainStateEnum::Slip);
    Run(6);
    EXPECT_EQ(blue->CurrentParent()->TrainState(), TrainStateEnum::Stop);
    EXPECT_LT(blue->Self()->Position().x, barrier - 10);

    // Raised, the barrier lets the train round the loop: out at one end, in at the other.
    Tap(sign->Self());
    ASSERT_TRUE(sign->IsSignOpen());
    EXPECT_TRUE(WasHeard("FairyTailRide_Train_Barrier_Up"));
    Down(blue->Self()->Position() + Vec3(0, 1.5f, 0));
    for (int step = 1; step <= 6; ++step) Move(Vec2(blue->Self()->Position()) + Vec2(-0.6f, 1.5f));
    Up();
    bool cameInAtTheRight = false;
    for (int frame = 0; frame < 600 && !cameInAtTheRight; ++frame) {
        Run(Time::StepSeconds);
        cameInAtTheRight = blue->Self()->Position().x > 80;
    }
    EXPECT_TRUE(cameInAtTheRight);

    // Pushed by a finger, no carriage leaves the rails past either end of the track.
    const float left = Find("Track/LeftEnd")->Position().x;
    for (const float way : {-1.f, 1.f}) {
        Down(blue->Self()->Position() + Vec3(0, 1.5f, 0));
        for (int step = 1; step <= 400; ++step) Move(Vec2(blue->Self()->Position()) + Vec2(way * 0.5f, 1.5f));
        for (const auto& carriage : {engine, red, blue, Find<FairytaleRideTrain>("GreenCarriage")}) {
            EXPECT_GE(carriage->Self()->Position().x, left - 0.01f);
            EXPECT_LE(carriage->Self()->Position().x, Find("Track/RightEnd")->Position().x + 0.01f);
        }
        Up();
        Run(0.1f);
    }

    // Nothing of the train is kept but its passengers: after a restart the carriages stand where they were put.
    const Ref<ItemDraggable> passenger = Find<ActionAreaAttach>("RedCarriage/Seat")->FirstItem();
    ASSERT_TRUE(passenger);
    Relaunch();
    EXPECT_FALSE(Find<FairytaleRideTrain>("BlueCarriage")->IsConnectNextTrain());
    EXPECT_NEAR(Find("BlueCarriage")->Position().x, 33, 0.01f);
    EXPECT_TRUE(Find<ActionAreaAttach>("RedCarriage/Seat")->FirstItem());
}

TEST_F(FairytaleRideTest, TheRevolvingDoorCarriesACharacterIntoTheParkAndTheParkDoorBringsItBack) {
    Enter("FairytaleRide", {"AmusementPark"});
    Run(1);
    const auto door = Find<FairytaleRideRotateDoor>("RevolvingDoor");
    const Ref<ItemDraggable> child = Item("HumanChild04");
    ASSERT_TRUE(child);
    Tap(door->Self());
    Run(0.2f);
    Tap(door->Self());
    EXPECT_TRUE(WasHeard("General_Gate_Stone_Close"));
    Run(2);
    ASSERT_FALSE(door->IsOpen());
    Drag(child, Find("RevolvingPortal")->FindChild("Place"));
    EXPECT_EQ(door->CacheAnimal(), child);

    Tap(door->Self());
    Run(2);
    WaitForLoad();
    Run(1);
    EXPECT_EQ(LocationTypeHelper::GetCurrentLocationId(), LocationIdOf(PetsScenes::AmusementPark));
    ASSERT_TRUE(Item("HumanChild04"));

    // The park's door to the ride opens at a tap, and takes the child home.
    Tap(Find("RideDoor")->FindChild("ShutLeaf"));
    Run(1);
    ASSERT_TRUE(Find<SceneDoorBase>("RideDoor")->IsOpen());
    ASSERT_EQ(LocationTypeHelper::GetCurrentLocationId(), LocationIdOf(PetsScenes::AmusementPark));
    Drag(Item("HumanChild04"), Find("RideDoor")->FindChild("Threshold"));
    WaitForLoad();
    Run(1);
    EXPECT_EQ(LocationTypeHelper::GetCurrentLocationId(), LocationIdOf(PetsScenes::FairytaleRide));
    // Back, the child waits behind the revolving door until it turns.
    const auto home = Find<FairytaleRideRotateDoor>("RevolvingDoor");
    ASSERT_EQ(Part("RevolvingPortal", "Place")->Get<ActionAreaAttach>()->PossessedCount(), 1);
    Tap(home->Self());
    Run(2);
    ASSERT_TRUE(Item("HumanChild04"));
    EXPECT_EQ(HolderOf(Item("HumanChild04")), "RevolvingPortal/Place");

    Relaunch();
    EXPECT_EQ(Part("RevolvingPortal", "Place")->Get<ActionAreaAttach>()->PossessedCount(), 1);
}

TEST_F(FairytaleRideTest, TheGateHousePropsAnswer) {
    EnterRide();
    // A pull on the bell rope turns the revolving door; its handle goes no lower than its reach, and all the while
    // its cord runs from the bell down to the handle, neither up into the sky nor short of the handle.
    const auto door = Find<FairytaleRideRotateDoor>("RevolvingDoor");
    const Ref<Object> handle = Find("BellRope/Swing/Base/Handle");
    const auto cordHangsFromTheBell = [&] {
        const Rect bell = Find("BellRope/Swing/Bell")->Get<VectorSprite>()->WorldBounds();
        const Rect cord = Find("BellRope/Swing/Cord")->Get<LineRenderer>()->WorldBounds();
        return cord.max.y < bell.max.y && cord.max.y > bell.min.y && std::abs(cord.min.y - handle->Position().y) < 0.3f;
    };
    EXPECT_TRUE(cordHangsFromTheBell());
    const float rest = handle->Position().y;
    LookAt(handle->Position());
    Down(handle->Position() + Vec3(0, -0.5f, 0));
    for (int step = 1; step <= 30; ++step) Move(Vec2(handle->Position().x, rest - 0.5f - float(step)));
    Run(Time::StepSeconds);
    EXPECT_NEAR(handle->Position().y, rest - 12, 0.05f);
    EXPECT_TRUE(cordHangsFromTheBell());
    EXPECT_TRUE(door->IsPlayingAnimation());
    EXPECT_FALSE(door->IsOpen());
    Up();
    Run(2);
    EXPECT_NEAR(handle->Position().y, rest, 0.01f);

    // The black ball rolls out at a touch, and home again five seconds later.
    const auto ball = Find<FairytaleRideSmallBlackBall>("BlackBall");
    const float home = Find("BlackBall/Ball")->Position().x;
    Tap(Find("BlackBall/Ball"));
    Run(1.5f);
    EXPECT_TRUE(ball->IsPlaying());
    EXPECT_LT(Find("BlackBall/Ball")->Position().x, home - 3.5f);
    Run(5);
    EXPECT_FALSE(ball->IsPlaying());
    EXPECT_NEAR(Find("BlackBall/Ball")->Position().x, home, 0.05f);

    // The windows open onto twinkling stars.
    const auto windows = Find<FairytaleRideWindows>("Windows");
    EXPECT_EQ(Find("Windows")->FindChild("Stars/A")->LocalScale().x, 0);
    Tap(Find("Windows"));
    Run(1.5f);
    EXPECT_TRUE(windows->IsOpen());
    EXPECT_GT(Find("Windows")->FindChild("Stars/A")->LocalScale().x, 0);

    // The sword stands point down in its holder; a lid on the box hides what it holds.
    EXPECT_NEAR(std::abs(Item("TreasuredSword")->Self()->LocalEuler().z), 180, 0.5f);
    const Ref<ItemDraggable> toy = Find<ActionAreaAttach>("LiddedBox/Inside")->FirstItem();
    ASSERT_TRUE(toy);
    Drag(Item("BoxCap03"), Find("LiddedBox")->FindChild("Lid"));
    EXPECT_EQ(toy->CurrentState(), ObjectState::InActiveAndHiding);
    Drag(Item("BoxCap03"), Vec2(83.5f, -10.8f));
    EXPECT_EQ(toy->CurrentState(), ObjectState::Active);

    // The wooden toy ticks once it is unpacked, and not while a character holds it.
    const auto wooden = Item<FairytaleRideWoodPileItem>("WoodPile02");
    EXPECT_FALSE(wooden->IsTicking());
    Tap(wooden->Self());
    Run(0.5f);
    EXPECT_FALSE(wooden->IsPacked());
    EXPECT_TRUE(wooden->IsTicking());
    Relaunch();
    EXPECT_FALSE(Item<FairytaleRideWoodPileItem>("WoodPile02")->IsPacked());
}

TEST_F(FairytaleRideTest, APetOnTheThroneBringsUpTheMirrorAndACharacterCallsOutTheGuards) {
    EnterRide();
    const auto guard = Find<FairytaleRideGuard>("Guard");
    Drag(Item("Pet"), Find("Throne")->FindChild("Seat"));
    EXPECT_TRUE(WasHeard("FairyTailRide_Throne_GloriousRejoice"));
    EXPECT_TRUE(Part("Mirror", "Smile")->IsActiveSelf() || Part("Mirror", "Laugh")->IsActiveSelf());
    EXPECT_EQ(guard->State(), FairytaleRideGuard::MoveStateEnum::Idle);
    Drag(Item("Pet"), Vec2(-66, -10.5f));

    Drag(Item("HumanChild05"), Find("Throne")->FindChild("Seat"));
    EXPECT_EQ(guard->State(), FairytaleRideGuard::MoveStateEnum::Move);
}

} // namespace
