/*
 * Plays through the larger shared props of a furnished showroom: bin, trampoline, till, clock and
 * doors. The tests move a finger with Carry, Drag, Down, Up and Tap, let time run, and then ask
 * where an item is held and what state the prop is in. Props that need a special setup are built
 * with Make and must have Initialize called on their SaveableObject before use. The Doors tests
 * add a street with two doors that lead to the same house, and tell by the camera's position which
 * of them was used.
 */
#include "../../core/areas/ShowroomTest.h"
#include "content/props/OddmereCashRegister.h"
#include "content/props/OddmereTrashbin.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/camera/CameraController.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"

namespace {

using LidState = OddmereTrashbin::LidState;

class SharedProps : public ShowroomTest {
protected:
    // Reads the till's display from left to right out of its sprites. The first four children of
    // Digits are the places; the last character of a picture's id is the digit, and a place
    // without a picture reads as a space. The dot goes in front of the first place that lies to
    // the right of it, so a blank, 5, dot, 0, 0 gives " 5.00". A disabled dot is left out.
    static std::string TillShows() {
        const Ref<Object> digits = Find("Till/Digits");
        const auto dot = digits->FindChild("Dot")->Get<VectorSprite>();
        std::string text;
        bool isDotDue = dot->IsEnabled();
        for (int place = 0; place < 4; ++place) {
            const Ref<Object> digit = digits->Child(place);
            if (isDotDue && dot->Self()->Position().x < digit->Position().x) {
                text += '.';
                isDotDue = false;
            }
            const Picture picture = digit->Get<VectorSprite>()->GetPicture();
            text += picture ? picture.Id().back() : ' ';
        }
        return text;
    }
};

TEST_F(SharedProps, TheBinOpensForWhatHoversAndForATap) {
    const auto bin = Find<OddmereTrashbin>("Bin");
    Carry(Item("ItemBook"), Vec2(-8, -3));
    Run(1);
    EXPECT_EQ(bin->GetLidState(), LidState::ItemHovering);
    EXPECT_NEAR(Find("Bin/Lid")->LocalEuler().z, 80, 0.1);
    // The carried book opens the lid just by hovering. Once it is let go, the bin swallows it and
    // shuts by itself.
    Up();
    Run(2);
    EXPECT_TRUE(Items("ItemBook").empty());
    EXPECT_EQ(bin->GetLidState(), LidState::Closed);

    Tap(Find("Bin/Pedal"));
    Run(1);
    // A lid opened with the pedal behaves differently: it stays open after something has been
    // thrown in.
    Drag(Item("Apple"), bin->Self(), 2);
    EXPECT_EQ(bin->GetLidState(), LidState::Openned);
}

TEST_F(SharedProps, WhatTheBinRefusesStaysInPlayWithItsFallback) {
    const auto prop = Make("{from: bin, height: 3, at: [30, 3], children: {Inside: {fallbackArea: Beside},"
                           " Beside: {from: slot, at: [6, 0]}}}");
    prop->Get<SaveableObject>()->Initialize();
    const auto apple = Item("Apple");
    // An item that may not be destroyed is refused by the bin, which must then pass it to the
    // fallbackArea and leave it active. Saving before the checks makes them see where the save
    // puts the apple.
    apple->SetCanDestroy(false);
    Drag(apple, prop->FindChild("Inside"));
    Manager()->SaveSceneData();
    EXPECT_EQ(HolderOf(apple), "Object/Beside");
    EXPECT_EQ(apple->CurrentState(), ObjectState::Active);
}

TEST_F(SharedProps, ALidNeverSticksOrStaysRaised) {
    // One bin has nothing to animate, the other raises its Flap by 5 in the drawing order while it
    // is open. The first must not wait for an animation that never ends, the second must return to
    // order 0.
    for (const char* lid : {"animationTarget: null", "animator: Flap, lidOpenSortingOffset: 5"}) {
        const auto prop =
            Make(fmt::format("{{from: bin, height: 3, at: [30, 3], children: {{Inside: {{{}}}, Flap: "
                             "{{picture: restaurant-room#door-1, StreetSVGAnimator: {{playOnAwake: false}}}}}}}}",
                             lid));
        prop->Get<SaveableObject>()->Initialize();
        const auto bin = prop->GetInChildren<OddmereTrashbin>();
        // The second book arrives while the bin is still busy with the first, so the opening and
        // closing overlap.
        for (int i = 0; i < 2; ++i) bin->TriggerAction(Put("{from: book, itemId: 10102}", {30, -7}), true);
        Run(3);
        EXPECT_EQ(bin->GetLidState(), LidState::Closed) << lid;
        EXPECT_EQ(prop->FindChild("Flap")->Get<Renderer>()->Order(), 0) << lid;
    }
}

TEST_F(SharedProps, TheTrampolineThrowsOnAndLetsGoWithoutALanding) {
    Drag(Item("Apple"), Find("Trampoline/Mat"), 0.8f);
    EXPECT_GT(PlaceOf(Item("Apple")).y, -6);
    Run(3);
    EXPECT_EQ(HolderOf(Item("Apple")), "SceneRoot");
    EXPECT_NEAR(PlaceOf(Item("Apple")).x, 58, 1.3);

    // With no landing places at all the trampoline still has to let go of the apple, which ends up
    // in the scene's root.
    const auto broken =
        Make("{from: trampoline, at: [30, 3], mat: [0, 0], landing: [], children: {Mat: {landingAreas: []}}}");
    broken->Get<SaveableObject>()->Initialize();
    Drag(Item("Apple"), broken->FindChild("Mat"), 3);
    EXPECT_EQ(HolderOf(Item("Apple")), "SceneRoot");
}

TEST_F(SharedProps, TheTillShowsAsManyDecimalsAsFit) {
    const auto till = Find<OddmereCashRegister>("Till");
    // There are four places. 12.34 fills them with two decimals, 123.45 leaves room for one, and
    // 20000 is more than they can show, so the display stops at 9999 without a dot.
    const std::pair<float, const char*> cases[] = {
        {0, " 0.00"}, {5, " 5.00"}, {12.34f, "12.34"}, {123.45f, "123.4"}, {20000, "9999"}};
    for (const auto& [total, text] : cases) {
        // AddPrice adds to the running total, so each case has to begin from zero.
        till->ResetPrice();
        till->AddPrice(total);
        EXPECT_EQ(TillShows(), text);
    }
}

TEST_F(SharedProps, TheTillScansOncePerVisitAndACoinPaysTheLot) {
    const auto till = Find<OddmereCashRegister>("Till");
    Carry(Item("Apple"), Vec2(Find("Till/Scanner")->Position()) + Vec2(0, 0.5f));
    // The price is noted while the apple is still held over the scanner. Two more seconds there
    // must not add to it, since one visit counts once.
    const float price = till->CurrentPrice();
    EXPECT_GT(price, 0);
    Run(2);
    EXPECT_EQ(till->CurrentPrice(), price);
    Up();
    Run(3);
    EXPECT_EQ(HolderOf(Item("Apple")), "Checkout/Top");
    EXPECT_NEAR(PlaceOf(Item("Apple")).x, -39, 0.01);

    const auto coin = Put("{from: money, picture: house-items#Coin, itemId: 10136}", {-30, -10});
    // A single coin settles the whole sum: the drawer is out after half a second, and a second
    // later the coin is gone and the display is back at zero.
    Drag(coin, Vec2(-46.2f, -4.8f), 0.5f);
    EXPECT_NEAR(Find("Till/Drawer")->LocalPosition().y, -0.85, 0.01);
    Run(1);
    EXPECT_FALSE(coin->Self()->IsActiveSelf());
    EXPECT_EQ(TillShows(), " 0.00");
}

TEST_F(SharedProps, TheClockShowsTheTimeAndRunsOnWhileHeld) {
    // 14:40 with an offset of 3600 seconds is 15:40 on the clock. Hands turn clockwise, which is
    // negative: three hours are -90 or 270 degrees, and 40 minutes are -240 or 120. The hour hand
    // points at the full hour and does not creep on with the minutes.
    Time::SetCalendar(DateTime{2024, 5, 1, 14, 40}.ToUnixSeconds(), 3600);
    GoTo("House2");
    const auto angleOf = [](const char* hand) { return Find(hand)->LocalEuler().z; };
    EXPECT_NEAR(angleOf("HourHand"), 270, 0.1);
    EXPECT_NEAR(angleOf("MinuteHand"), 120, 0.1);

    Down(TouchPoint(Find("Clock/Face")));
    Run(1);
    Up();
    Run(4);
    // The clock now reads 5:00 where it read 3:40: five hours are -150 or 210 degrees.
    EXPECT_NEAR(angleOf("HourHand"), 210, 0.1);
    EXPECT_NEAR(angleOf("MinuteHand"), 0, 0.1);
}

class Doors : public ShowroomTest {
protected:
    void SetUp() override {
        Define("House2", Showroom());
        // Both doors lead to House2, so the sceneIDSuffix alone sets them apart. They stand at 50
        // and -50 so that CameraX shows which one the player came out of.
        Define("Street1", R"(
from: location
span: 200
props:
  Home: {from: door, to: House2, leaf: restaurant-room#door-1, at: [50, -5]}
  Back: {from: door, to: House2, sceneIDSuffix: 101, leaf: restaurant-room#door-1, at: [-50, -5]}
)");
        Enter("House2", {"Street1"});
    }
    static float CameraX() { return Manager()->GetCameraController()->Self()->Position().x; }
};

TEST_F(Doors, AnOpenDoorTakesACharacterWithWhatItHolds) {
    Drag(Item("ItemBook"), PartOf(Item("Cow"), "LeftHandArea"));
    // The door is still shut, so the cow dropped on it stays in the house. It is moved away before
    // the door is opened, and the same drop then takes it through.
    Drag(Item("Cow"), Vec2(-69, -3));
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot");
    Drag(Item("Cow"), Vec2(-58, -11));

    Tap(Find("FrontDoor/ShutLeaf"));
    Run(1);
    Drag(Item("Cow"), Vec2(-69, -3), 1);
    WaitForLoad();
    Run(1);
    ASSERT_EQ(Scenes::Active()->Name(), "Street1");
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot");
    EXPECT_VEC_NEAR(PlaceOf(Item("Cow")), Vec2(50, -6.5f), 0.01f);
    EXPECT_EQ(Item("ItemBook")->Parent(), Item("Cow"));
    EXPECT_NEAR(CameraX(), 50, 0.1);

    GoTo("House2");
    // The cow and its book must have moved and not been copied, so neither may turn up in the
    // house again.
    EXPECT_TRUE(Items("Cow").empty());
    EXPECT_TRUE(Items("ItemBook").empty());
}

TEST_F(Doors, AMovingDoorIgnoresTapsAndTheWayBackHasTheSameSuffix) {
    Run(1);
    const auto lift = Find<SceneDoorBase>("Lift");
    Tap(Find("Lift/ShutLeaf"));
    // This tap would shut the lift if it counted, but the doors are still sliding open.
    Tap(Find("Lift/OpenLeaf"));
    EXPECT_TRUE(lift->IsOpen());
    Run(1);
    EXPECT_NEAR(Find("Lift/RightLeaf")->LocalPosition().x, 2, 0.01);

    Tap(Find("Lift/Entrance"));
    WaitForLoad();
    EXPECT_NEAR(CameraX(), -50, 0.1);
    // The portal's id is needed until the arrival has been placed and must be cleared afterwards.
    EXPECT_EQ(ScenePortal::SwitchScenePortalID(), ScenePortal::NoPortal);
}

} // namespace
