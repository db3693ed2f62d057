/*
 * Plays the example scenes with a simulated finger: one test opens each scene that the menu links
 * to and comes back from it, the other drags each toy of one scene. Both go through Stroke, which
 * presses, moves and lifts finger 0 over several frames, and they judge the outcome by the active
 * scene's name or by a change in the toy's world matrix.
 */
#include "app/Look.h"
#include "common/drag/QZDrag.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "samples/ExampleLoader.h"
#include "support/EngineTest.h"

namespace {

class SamplesTest : public EngineTest {
protected:
    void Stroke(Ref<Object> object, Vec2 pixels = {}) {
        const Vec2 fromTop = TouchPixelOf(*object).value();
        // Beside the middle, where a wheel has no grip.
        const Vec2 start{fromTop.x + 15, Screen::Height() - fromTop.y};
        Input::FeedTouchDown(0, start);
        // Sixteen moves, from no offset up to the whole of it: with {40, 60}, frame 3 adds {8,
        // 12}. Without an offset the finger rests in place, which serves as a tap.
        for (int frame = 0; frame <= 15; ++frame) {
            Input::FeedTouchMove(0, start + pixels * (float(frame) / 15));
            Step();
        }
        Input::FeedTouchUp(0);
        Step();
    }
};

TEST_F(SamplesTest, EverySceneOpensFromTheMenuAndLeadsBack) {
    engine->Start(ExampleLoader::MenuScene);
    Step();
    for (int i = 0; i < Object::Find("Links")->ChildCount(); ++i) {
        // Looked up anew in each round, because the menu has been left and opened again since the
        // last one.
        const Ref<Object> link = Object::Find("Links")->Child(i);
        const std::string scene = link->Name();
        Stroke(link);
        Run(3);
        ASSERT_EQ(Scenes::Active()->Name(), scene);
        Stroke(Object::Find("Back"));
        Run(3);
        ASSERT_EQ(Scenes::Active()->Name(), ExampleLoader::MenuScene) << "from " << scene;
    }
}

TEST_F(SamplesTest, EachDragModeMovesOrTurnsItsToy) {
    engine->Start("drag2d");
    Run(5);
    const auto drags = Object::FindAll<QZDrag>();
    ASSERT_EQ(drags.size(), 5u);
    for (const Ref<QZDrag>& drag : drags) {
        const Mat4 before = drag->Self()->WorldMatrix();
        Stroke(drag->Self(), {40, 60});
        EXPECT_NE(drag->Self()->WorldMatrix(), before) << drag->Self()->Name();
    }
}

} // namespace
