/*
 * Checks behaviours that move or place things by themselves: a hover, an alignment to the screen's
 * edge, a dragged strip and a row of pictures that take turns. The objects are made from short
 * scene texts, then frames are stepped and positions compared.
 */
#include "common/behaviours/IdleMotion.h"
#include "common/behaviours/ScreenFitting.h"
#include "common/behaviours/Scrolling.h"
#include "common/inspector/InspectorAttributes.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, AHoverGoesOnFromWhereItStopped) {
    const auto hover = Make("{at: [0, 5], ConstantHover: {hoverDistance: 1}}")->Get<ConstantHover>();
    Step(16);
    EXPECT_NEAR(hover->Self()->Position().y, 6, 1e-3);
    hover->Toggle(false);
    // The pause must not count as hover time. One frame after it the object is still at the top,
    // at 6, give or take that frame's movement.
    Run(0.4f);
    hover->Toggle(true);
    Step();
    EXPECT_NEAR(hover->Self()->Position().y, 6, 0.01);
}

TEST_F(BehavioursTest, TheEdgeOfTheReferenceScreenBecomesTheEdgeOfThisOne) {
    const auto root = Make(R"(
children:
  Camera: {at: [0, 0, -10], Camera: {size: 9}, AspectRatioHelper: {Resolutions: [1024x768, stop, "16:9"]}}
  Corner: {at: [12, 3], ScreenAlign: {cameraToAlignTo: Camera, mode: RelativeToScreenSizeBased}})");
    // A camera of size 9 shows 9 * 4/3 = 12 units to each side on the 1024x768 reference and 9 *
    // 16/9 = 16 here. The height stays at 3.
    EXPECT_VEC_NEAR(root->FindChild("Corner")->Position(), Vec3(16, 3, 0));

    Step();
    const auto helper = root->GetInChildren<AspectRatioHelper>();
    // The entry "stop" ends the list, so 16:9 after it gets no outline.
    ASSERT_EQ(helper->Outlines().size(), 1u);
    EXPECT_VEC_NEAR(Vec2(helper->Outlines()[0].rt), Vec2(12, 9));
    EXPECT_EQ((PossibleStringValuesAttribute{{"stop"}, "Resolutions"}.GetPossibleValues(*helper)),
              (std::vector<std::string>{"stop", "1024x768", "16:9"}));
}

TEST_F(BehavioursTest, AStripFollowsTheFingerThatDragsItAndSpringsBack) {
    const auto strip = Make(R"(
from: ui-canvas
scaling: Match
referenceSize: [640, 360]
children:
  View:
    {from: ui-image, size: [400, 100], UIScrollView: {viewport: ., container: Strip},
     children: {Strip: {from: ui-rect, anchor: Left, size: [900, 100]}}})")
                           ->FindChild("View/Strip");
    Step();
    // The dragging finger has the id 1, and is the only touch left.
    Input::FeedTouchDown(7, {5, 5});
    Input::FeedTouchDown(8, {600, 360});
    Step();
    Input::FeedTouchUp(7);
    for (const float x : {620.f, 720.f}) {
        Input::FeedTouchMove(8, {x, 360});
        Step(10);
    }
    // The strip rests at 240 and follows the 100 from 620 to 720. The first 20 do not move it.
    EXPECT_NEAR(strip->Position().x, 340, 0.1);
    Input::FeedTouchUp(8);
    Run(4);
    EXPECT_NEAR(strip->Position().x, 240, 0.1);

    Scroller still({{0, 0}, {1, 1}}, {{-5, 0}, {5, 1}}, 30, 30);
    still.DoTouch({0, 0});
    // A move within no time has no speed that could be divided out, and must leave no glide
    // behind.
    still.DoUpdate({1, 0}, 0);
    still.DoUntouch();
    EXPECT_EQ(still.DoUpdate({}, 0.1f), Vec2(0));
}

TEST_F(BehavioursTest, ACarouselTakesTurnsAndASinglePictureStays) {
    for (const auto& [targets, stays] : {std::pair("[A]", true), std::pair("[A, B]", false)}) {
        const auto carousel = Make(fmt::format("{{ScrollImages: {{targets: {}, startPivot: ., lastPivot: Exit}}, "
                                               "children: {{A: , B: , Exit: {{at: [-8, 0]}}}}}}",
                                               targets))
                                  ->Get<ScrollImages>();
        const auto first = carousel->StartScroll();
        carousel->MoveImageOutOfFrame(first);
        Run(5);
        // Exit lies at -8, and a picture that has left waits on the opposite side, at 8, until its
        // next turn. Four seconds later it is back at 0.
        EXPECT_EQ(first->Position().x, stays ? 0 : 8);
        Run(4);
        EXPECT_EQ(first->Position().x, 0);
    }
}

} // namespace
