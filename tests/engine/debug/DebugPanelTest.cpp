/*
 * Drives a small debug window by touch and checks that a tap presses its button and a drag moves
 * it. The panel hands its rectangle to the window on each pass and keeps the one that comes back,
 * which is how a drag lasts.
 */
#include "engine/debug/DebugPanel.h"

#include "engine/drawing/Drawing.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

struct CounterPanel : DebugPanel {
    static void Describe(Type<CounterPanel>& type) { type.Base<DebugPanel>(); }

    void OnGui(DebugGui& gui) override {
        rect = gui.Window("Counter", rect, true, [&] { taps += gui.Button("Count") ? 1 : 0; });
    }

    Rect rect{{100, 100}, {300, 200}};
    int taps = 0;
};

using DebugPanelTest = EngineTest;

TEST_F(DebugPanelTest, AFingerPressesButtonsAndDragsTheWindow) {
    const auto panel = Object::Create("Panel")->Add<CounterPanel>();
    // The steps between the touches let the panel see each of them. With both ends alike this is a
    // tap.
    const auto swipe = [&](Vec2 from, Vec2 to) {
        Input::FeedTouchDown(0, from);
        Step();
        Input::FeedTouchMove(0, to);
        Step();
        Input::FeedTouchUp(0);
        Step(2);
    };
    Step(3);
    EXPECT_NE(Drawing::Screenshot().ColorAt(112, 720 - 188), Color::Black());
    swipe({120, 180}, {120, 180});
    EXPECT_EQ(panel->taps, 1);

    swipe({280, 120}, {480, 220});
    // The drag by (200, 100) moves the corner from (100, 100), and the covered area moves along.
    EXPECT_VEC_NEAR(panel->rect.min, Vec2(300, 200));
    EXPECT_TRUE(DebugPanel::AnyCovers({400, 250}));
    EXPECT_FALSE(DebugPanel::AnyCovers({120, 180}));
}

} // namespace
