/*
 * Checks how raw fingers become touches and which receiver gets them. Fingers fed by TouchTest
 * reach QZInput, and a camera's raycast picks the receiver. Touchable notes what a receiver hears,
 * and ListenToFingers notes the number and phase of each finger. Both write to heard, so its order
 * shows who was told first.
 */
#include "common/TouchTest.h"
#include "common/input/QZRaycastCamera.h"
#include "engine/drawing/Screen.h"

namespace {

// Gives a receiver the sorting layer and order that a test chooses.
struct FixedDepth : Component, IQZRaycastReceiverSortingProxy {
    int GetSortingLayerValue() const override { return layer; }
    int GetOrderInLayer() const override { return order; }

    int layer = 0, order = 0;
};

class QZInputTest : public TouchTest {
protected:
    Ref<QZRaycastReceiver> Touchable(const std::string& name, Vec2 at, int layer = 0, int order = 0) {
        const Ref<Object> object = Make("{from: touchable, size: 4}");
        object->SetPosition(at);
        const auto depth = object->Add<FixedDepth>();
        depth->layer = layer;
        depth->order = order;
        const auto receiver = object->Get<QZRaycastReceiver>();
        Listen(receiver->OnTouch, name + " touch");
        Listen(receiver->OnRelease, name + " release");
        Listen(receiver->OnTouchAndRelease, name + " tap");
        return receiver;
    }

    void ListenToFingers() {
        for (const auto& [event, name] : {std::pair{&input->OnTouchDown, "down"}, {&input->OnTouchUp, "up"}})
            event->Add(this, [this, name = name](Ref<QZTouch> touch) {
                heard.push_back(fmt::format("{} {} {}", name, touch->fingerId, EnumName(touch->touchPhase)));
            });
    }

    Ref<QZInput> input = QZInput::Instance();
};

TEST_F(QZInputTest, SixteenFingersAreAdmittedAndTheSeventeenthNever) {
    ListenToFingers();
    for (int finger = 0; finger < 17; ++finger) Down(finger, {finger - 8, 0});
    EXPECT_EQ(TakeHeard().size(), 16u);

    const Ref<QZTouch> first = QZInput::GetTouch(0);
    Up(0);
    // A finished touch gives up its finger number, so whoever still holds the reference can tell
    // that it is over.
    EXPECT_EQ(first->fingerId, QZTouch::NoFinger);
    // There is room again, but the finger that was refused on landing stays refused.
    Move(16, {0, 3});
    Up(16);
    EXPECT_EQ(TakeHeard(), Texts{"up 0 Ended"});
    EXPECT_EQ(QZInput::TouchCount(), 15);
}

TEST_F(QZInputTest, ForcedEndsComeOldestFirstAndTheFingersStaySilent) {
    Down(0, {0, 0});
    Down(1, {1, 0});
    Move(1, {2, 0});
    ListenToFingers();
    input->DisableInput();
    input->EnableInput();
    Up(0);
    // The finger fed as 2 shows up as 0, the number that became free when finger 0 lifted. Pausing
    // then ends it while it is still in phase Began.
    Down(2, {0, 0});
    engine->SetPaused(true);
    EXPECT_EQ(heard, (Texts{"up 0 Stationary", "up 1 Moved", "down 0 Began", "up 0 Began"}));
}

TEST_F(QZInputTest, DisablingFromAHandlerStillGivesEachTouchOneDownAndOneUp) {
    const auto button = Touchable("button", {0, 0});
    button->OnTouch.Add(this, [this] { input->DisableInput(); });
    button->OnRelease.Add(this, [this] { input->DisableInput(); });
    ListenToFingers();
    Down(0, {0, 0});
    Up(0);
    // Disabling input inside OnTouch ends the touch after its down was reported, and the lift that
    // follows adds no second up.
    EXPECT_EQ(TakeHeard(), (Texts{"button touch", "down 0 Began", "up 0 Began"}));

    input->EnableInput();
    Down(0, {9, 0});
    Down(1, {-9, 0});
    Move(0, {0, 0});
    TakeHeard();
    // Finger 0 lifts on the button, whose handler disables input. Finger 0 still gets a single up,
    // and finger 1 is then ended by force.
    Up(0);
    EXPECT_EQ(heard, (Texts{"button release", "up 0 Ended", "up 1 Stationary"}));
}

TEST_F(QZInputTest, OnlyAFingerThatLiftsWhereItLandedTaps) {
    Touchable("a", {-5, 0});
    Touchable("b", {5, 0});
    Down(0, {-5, 0});
    Up(0);
    EXPECT_EQ(TakeHeard(), (Texts{"a touch", "a release", "a tap"}));

    Down(0, {-5, 0});
    Move(0, {5, 0});
    Up(0);
    EXPECT_EQ(TakeHeard(), (Texts{"a touch", "b release"}));

    Down(0, {5, 0});
    Input::CancelAllTouches();
    Step();
    // A cancelled touch gives its receiver neither a release nor a tap.
    EXPECT_EQ(TakeHeard(), Texts{"b touch"});
}

TEST_F(QZInputTest, AFingerThatSwipesAcrossOneWideThingDoesNotTapIt) {
    const auto wide = Make("{from: touchable, size: 40}");
    Listen(wide->Get<QZRaycastReceiver>()->OnTouchAndRelease, "wide tap");
    // A wobble of the finger is still a tap.
    Down(0, {-6, 0});
    Move(0, {-5.9f, 0.1f});
    Up(0);
    EXPECT_EQ(TakeHeard(), Texts{"wide tap"});

    // Where the view cannot follow, as at the world's end, a swipe that lifts on the same thing is no tap.
    Down(0, {-6, 0});
    Move(0, {0, 0});
    Move(0, {6, 0});
    Up(0);
    EXPECT_EQ(TakeHeard(), Texts{});
}

TEST_F(QZInputTest, TheFrontMostReceiverWinsAlsoAmongOnesWithoutADepth) {
    Touchable("low order", {0, 0}, 2, 5);
    Touchable("low layer", {0, 0}, 1, 9);
    Make("{from: touchable, size: 4}");
    Touchable("further", {1.5f, 0}, 2, 7);
    Touchable("front", {0.5f, 0}, 2, 7);
    Make("{BoxCollider: {size: 4}, layer: Area}");
    ExpectError("doesn't implement IQZRaycastReceiverSortingProxy.");
    Down(0, {0, 0});
    // Layer decides first, so order 9 in layer 1 loses; then order, 7 over 5. The last two tie,
    // and the finger is 0.5 from the centre of "front" but 1.5 from that of "further".
    EXPECT_EQ(heard, Texts{"front touch"});
}

TEST_F(QZInputTest, CamerasAreAskedFromTheTopUntilOneMeetsAReceiver) {
    Touchable("world", {0, 0});
    // This camera sits at x = 100, so the middle of its picture is the same screen point as the
    // origin is for the first camera.
    Make("{from: touch-camera, at: [100, 0, -10], Camera: {depth: 1, main: false}, raycastMode: Raycast3D}");
    const Ref<Object> cover = Make("{at: [100, 0], SphereCollider3D: {radius: 2}}");
    Step();
    Down(0, {0, 0});
    EXPECT_EQ(TakeHeard(), Texts{"world touch"});

    const auto receiver = cover->Add<QZRaycastReceiver>();
    Listen(receiver->OnTouch, "cover touch");
    Down(1, {0, 0});
    receiver->SetEnabled(false);
    // With the receiver disabled, this finger raises neither the cover's touch nor the world's.
    Down(2, {0, 0});
    EXPECT_EQ(TakeHeard(), Texts{"cover touch"});
}

TEST_F(QZInputTest, TheInterfaceShieldsTheWorld) {
    Touchable("a", {0, 0});
    Make("{UICanvas: {}, children: {Cover: {UIRect: {anchor: Fill}, UIImage: {}}}}");
    Step();
    Down(0, {0, 0});
    EXPECT_EQ(heard, Texts{});
    camera->Get<QZRaycastCamera>()->blockedByUI = false;
    Down(1, {0, 0});
    EXPECT_EQ(heard, Texts{"a touch"});
}

TEST_F(QZInputTest, ANewSceneCameraDeliversEachTouchOnce) {
    Touchable("a", {0, 0});
    camera->Self()->Destroy();
    Step();
    // Down turns world points into screen points through this field, so it has to hold the living
    // camera.
    camera = Make("from: touch-camera")->Get<Camera>();
    Down(0, {0, 0});
    EXPECT_EQ(heard, Texts{"a touch"});
}

TEST_F(QZInputTest, TheSimulatorsGiveAMouseMoreFingers) {
    ListenToFingers();
    Input::FeedPointer({400, 300});
    Input::FeedKey(Key::Alt, true);
    Step();
    Input::FeedPointer({450, 320});
    Input::FeedTouchDown(Input::MouseSource, {450, 320});
    Step();
    // The second finger mirrors the mouse through (400, 300), where the pointer was when Alt went
    // down: 2 * 400 - 450 = 350 and 2 * 300 - 320 = 280.
    EXPECT_VEC_NEAR(QZInput::GetTouch(-2)->touchPosition, Vec2(350, 280));
    Up(Input::MouseSource);
    Input::FeedKey(Key::Alt, false);
    Step();
    EXPECT_EQ(TakeHeard(), (Texts{"down -1 Began", "down -2 Began", "up -1 Ended", "up -2 Ended"}));

    Input::FeedKey(Key::Q, true);
    Input::FeedKey(Key::D, true);
    Run(0.5f);
    // Q puts a finger in the middle of the screen and D moves it right, here 100 pixels in half a
    // second.
    EXPECT_VEC_NEAR(QZInput::GetTouch(-3)->touchPosition, Screen::Size() / 2.f + Vec2(100, 0), 0.1f);
    input->DisableInput();
    Input::FeedKey(Key::Q, false);
    Step(2);
    EXPECT_EQ(TakeHeard(), (Texts{"down -3 Began", "up -3 Moved"}));
}

} // namespace
