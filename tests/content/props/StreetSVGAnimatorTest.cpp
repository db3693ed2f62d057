/*
 * Checks the frame animation of pictures: when a run ends, on which frame, what listeners are
 * told, and how the frames are found. FlipBook makes an animator with four frames at four frames a
 * second, so a single run lasts one second and the expected times can be read off directly. It
 * also hooks up a counter for OnComplete, which the tests share and reset between cases. The last
 * test makes its nodes itself, as it is about finding frames and rates.
 */
#include "content/props/animation/StreetSVGAnimator.h"

#include "engine/drawing/VectorSprite.h"
#include "support/EngineTest.h"

namespace {

class StreetSVGAnimatorTest : public EngineTest {
protected:
    /// Four frames in one second.
    Ref<StreetSVGAnimator> FlipBook(std::string_view settings) {
        const auto animator = Make(fmt::format("{{from: flip-book-once, picture: street1-scenery#sun-1, fps: 4, "
                                               "StreetSVGAnimator: {{{}}}}}",
                                               settings))
                                  ->Get<StreetSVGAnimator>();
        animator->OnComplete.Add(this, [this] { ++completions; });
        return animator;
    }

    int completions = 0;
};

TEST_F(StreetSVGAnimatorTest, EndsAfterItsRunsOnTheRightFrame) {
    const struct {
        const char* settings;
        float seconds;
        const char* lastPicture;
    } cases[] = {
        {"", 1, "sun-4"},
        {"rewind: true", 1, "sun-1"},
        {"wrapMode: LOOP, loops: 2", 3, "sun-1"},
        {"wrapMode: PING_PONG, loops: 1", 2, "sun-1"},
        {"wrapMode: PING_PONG, loops: 2", 3, "sun-4"},
    };
    for (const auto& [settings, seconds, lastPicture] : cases) {
        SCOPED_TRACE(settings);
        completions = 0;
        const auto animator = FlipBook(settings);
        animator->Play();
        // The end is caught between two moments: for a run of 3 seconds there is no completion at
        // 2.9 and exactly one at 3.2.
        Run(seconds - 0.1f);
        EXPECT_EQ(completions, 0);
        Run(0.3f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_EQ(animator->SvgRender()->GetPicture().Id(), lastPicture);
    }
}

TEST_F(StreetSVGAnimatorTest, AGuardedRestartSparesARunInItsMiddle) {
    const auto animator = FlipBook("");
    // With the limit at 0.8, a run at 0.5 is left alone and one at 0.9 starts over. A run at 0.03
    // has barely begun and goes back to 0 too.
    for (const auto& [before, after] : {std::pair{0.03f, 0.f}, {0.5f, 0.5f}, {0.9f, 0.f}}) {
        animator->SetProgress(before);
        animator->Restart(0.8f);
        EXPECT_FLOAT_EQ(animator->Progress(), after);
    }
}

TEST_F(StreetSVGAnimatorTest, ANewRateKeepsTheShareAndARateOfZeroDoesNoHarm) {
    const auto animator = FlipBook("wrapMode: LOOP");
    animator->SetProgress(0.5f);
    // Twice the rate halves the run to half a second. The position has to shrink with it, or the
    // animation would jump from its middle to its end.
    animator->SetFramePerSecond(8);
    EXPECT_FLOAT_EQ(animator->NormalizedProgress(), 0.5f);

    // Four frames at a rate of zero have no finite duration, so the progress must stay a plain 0
    // and not become infinite or NaN.
    animator->SetFramePerSecond(0);
    animator->Play();
    Step(3);
    EXPECT_EQ(animator->Progress(), 0);
}

TEST_F(StreetSVGAnimatorTest, AFastFlipBookTellsOfEveryFrameThatItPasses) {
    std::vector<int> shown;
    // The frame shown at the start is not reported, so a forward run begins with 1. Rewinding adds
    // the 0 at the end, a loop with one repeat passes the frames twice, and the reversed run
    // starts from frame 3.
    for (const auto& [settings, expected] : {std::pair{"", std::vector{1, 2, 3}},
                                             {"rewind: true", std::vector{1, 2, 3, 0}},
                                             {"wrapMode: LOOP, loops: 1", std::vector{1, 2, 3, 0, 1, 2, 3, 0}},
                                             {"direction: false", std::vector{2, 1, 0}}}) {
        SCOPED_TRACE(settings);
        const auto animator = FlipBook(settings);
        // Two frames go by in each step of the engine.
        animator->SetFramePerSecond(120);
        animator->ResetFrame();
        animator->OnFrameChange.Add(this, [&shown](Ref<StreetSVGAnimator>, int index) { shown.push_back(index); });
        shown.clear();
        animator->Play();
        // Six steps make twelve frames, enough for the eight changes of the longest case.
        Step(6);
        EXPECT_EQ(shown, expected);
        // The listener writes to the vector that all cases share, so the old animator has to go
        // before the next one plays.
        animator->Self()->Destroy();
    }
}

TEST_F(StreetSVGAnimatorTest, FindsItsFramesByTheirNamesAndKeepsTheRateThatItIsGiven) {
    const struct {
        const char* node;
        std::vector<std::string> frames;
        float seconds;
    } cases[] = {
        {"{picture: street1-scenery#sun-2, StreetSVGAnimator: {fps: 4}}", {"sun-1", "sun-2", "sun-3", "sun-4"}, 1},
        {"{picture: street1-scenery#sun-2, StreetSVGAnimator: {fps: 4, useStandardFPS: true}}",
         {"sun-1", "sun-2", "sun-3", "sun-4"},
         4 / 18.f},
        // A door that is no flip-book: shut, then open.
        {"{picture: house-kitchen#fridge-door, StreetSVGAnimator: {fps: 2}}", {"fridge-door", "fridge-door-open"}, 1},
        {"{picture: house-kitchen#fridge-door, StreetSVGAnimator: {frames: [house-kitchen#fridge-door-open], fps: 1}}",
         {"fridge-door-open"},
         1},
    };
    for (const auto& [node, frames, seconds] : cases) {
        SCOPED_TRACE(node);
        const auto animator = Make(node)->Get<StreetSVGAnimator>();
        std::vector<std::string> ids;
        for (const Picture& frame : animator->Frames()) ids.push_back(frame.Id());
        EXPECT_EQ(ids, frames);
        EXPECT_NEAR(animator->Duration(), seconds, 0.001f);
    }
}

} // namespace
