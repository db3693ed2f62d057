/*
 * Drives the UI through fed touches, text and keys, then checks screen rectangles, label sizes,
 * clicks and control values. Show builds a canvas from a text description and steps once, so that
 * a test reads it after a frame has passed. Swipe and Tap play one finger over several frames. The
 * expected positions rest on a 1280 by 720 screen, where the 640 by 360 reference gives a scale of
 * 2.
 */
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UILayouts.h"
#include "support/EngineTest.h"

namespace {

class InterfaceTest : public EngineTest {
protected:
    // Doubled braces are literal ones to fmt. The children's own braces need no doubling, because
    // they arrive as an argument.
    Ref<Object> Show(std::string_view children) {
        const auto canvas = Make(fmt::format("{{from: ui-canvas, referenceSize: [640, 360], children: {}}}", children));
        Step();
        return canvas;
    }
    // Down, move and up fall in separate frames, and the finger rests at its end for 20 of them.
    // Both points are in screen pixels.
    void Swipe(Vec2 from, Vec2 to) {
        Input::FeedTouchDown(0, from);
        Step();
        Input::FeedTouchMove(0, to);
        Step(20);
        Input::FeedTouchUp(0);
        Step(2);
    }
    void Tap(Ref<Object> object) {
        const Vec2 at = object->Get<UIRect>()->ScreenRect().Center();
        Swipe(at, at);
    }
};

TEST_F(InterfaceTest, AQuickTapStillBeginsThenEndsAndLosingFocusCancels) {
    Input::FeedTouchDown(5, {1, 1});
    Input::FeedTouchUp(5);
    Input::FeedTouchDown(6, {2, 2});
    // Each call moves one frame on, so the expectations below describe four frames in a row.
    const auto phases = [&] {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) text += fmt::format("{}{} ", touch.fingerId, EnumName(touch.phase));
        return text;
    };
    // Finger 5 is down and up before the first frame, yet shows Began there and Ended one frame
    // later. Ids 5 and 6 are reported as 0 and 1.
    EXPECT_EQ(phases(), "0Began 1Began ");
    EXPECT_EQ(phases(), "0Ended 1Stationary ");
    engine->SetFocus(false);
    EXPECT_EQ(phases(), "1Canceled ");
    EXPECT_EQ(phases(), "");
}

TEST_F(InterfaceTest, AnchorsAndLayoutsPlaceThingsOnTheScaledScreen) {
    const auto canvas = Show(R"({Corner: {from: ui-image, anchor: TopRight, at: [-10, -10], size: 50},
        Grid: {from: ui-grid, size: [230, 0], alignsLastRow: true, growsToFit: true,
               children: {A: {from: ui-rect}, B: {from: ui-rect}, C: {from: ui-rect}}}})");
    const auto rectOf = [&](const char* path) { return canvas->FindChild(path)->Get<UIRect>()->ScreenRect(); };
    // At scale 2 the inset of 10 is 20 pixels and the size of 50 is 100: right edge 1280 - 20 =
    // 1260, left edge 1260 - 100 = 1160.
    EXPECT_EQ(rectOf("Corner"), (Rect{{1160, 600}, {1260, 700}}));
    EXPECT_VEC_NEAR(rectOf("Grid/A").Center(), Vec2(520, 480));
    // Two columns fit into 230 units, so C is alone in the last row and is centred at x 640. The
    // two rows lie evenly about the middle of the screen: (480 + 240) / 2 = 360.
    EXPECT_VEC_NEAR(rectOf("Grid/C").Center(), Vec2(640, 240));
    EXPECT_EQ(canvas->FindChild("Corner")->Clone(canvas)->Position(), canvas->FindChild("Corner")->Position());
}

TEST_F(InterfaceTest, ALabelGetsSmallerBeforeItBreaksAWord) {
    const auto canvas = Show(R"({Label: {from: ui-text, size: [148, 88], fontSize: 40, text: Désactivé}})");
    const auto label = canvas->FindChild("Label")->Get<UIText>();
    EXPECT_FALSE(label->BreaksAWord());
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_LE(label->Layout().Size().x, 149.f);

    label->SetText("Donaudampfschifffahrtsgesellschaft");
    // No permitted size fits this word on one line, so it is broken, but the lines still keep to
    // the width.
    EXPECT_TRUE(label->BreaksAWord());
    EXPECT_GT(label->Layout().LineCount(), 1);
    EXPECT_LE(label->Layout().Size().x, 149.f);
}

// A row of labels keeps one size: the long one gets as small as it must, and its neighbours as small in proportion,
// while a label of a nested group keeps to that group; once the long text goes, the row grows back.
TEST_F(InterfaceTest, TheLabelsOfAFitGroupShareTheSizeOfTheOneThatGotSmallest) {
    const auto canvas = Show(R"({Row: {from: ui-row, size: [600, 80], UITextFitGroup: {}, children: {
        A: {from: ui-text, size: [150, 60], fontSize: 40, text: Sobre},
        B: {from: ui-text, size: [150, 60], fontSize: 40, wraps: false, text: Configurações},
        C: {from: ui-text, size: [150, 60], fontSize: 20, text: Suporte},
        Own: {from: ui-rect, size: [150, 60], UITextFitGroup: {},
              children: {D: {from: ui-text, anchor: Fill, size: 0, fontSize: 40, text: Sobre}}}}}})");
    const auto label = [&](const char* path) { return canvas->FindChild(path)->Get<UIText>(); };
    const float share = label("Row/B")->OwnFit();
    // With a share near 1 the checks below would pass without any sharing.
    ASSERT_LT(share, 0.9f);
    EXPECT_FLOAT_EQ(label("Row/A")->OwnFit(), 1.f);
    EXPECT_FLOAT_EQ(label("Row/B")->ShownFontSize(), 40 * share);
    EXPECT_LE(label("Row/B")->Layout().Size().x, 151.f);
    // The group applies its smallest fit as a factor, not as a common size: at a share of 0.7, A
    // would show 28 and C 14.
    EXPECT_FLOAT_EQ(label("Row/A")->ShownFontSize(), 40 * share);
    EXPECT_FLOAT_EQ(label("Row/C")->ShownFontSize(), 20 * share);
    EXPECT_FLOAT_EQ(label("Row/Own/D")->ShownFontSize(), 40);
    EXPECT_EQ(canvas->FindChild("Row")->Get<UITextFitGroup>()->Members().size(), 3);

    label("Row/B")->SetText("Ajustes");
    Step();
    for (const char* path : {"Row/A", "Row/B"}) EXPECT_FLOAT_EQ(label(path)->ShownFontSize(), 40) << path;
    EXPECT_FLOAT_EQ(label("Row/C")->ShownFontSize(), 20);
}

TEST_F(InterfaceTest, AButtonInAListClicksUnlessTheListIsDraggedOrCoversIt) {
    const auto canvas = Show(R"({List: {from: ui-scroll-view, size: [400, 200], children: {Content: {children:
        {A: {from: ui-button, text: One}, B: {from: ui-button}, C: {from: ui-button, text: Three}}}}}})");
    int clicks = 0;
    for (const auto& button : canvas->GetAllInChildren<UIButton>()) button->OnClick.Add(this, [&] { ++clicks; });
    Tap(canvas->FindChild("List/Content/A"));
    Tap(canvas->FindChild("List/Content/C"));
    // C lies outside the visible part of the list, so the tap at its middle adds no click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UI::VisibleTexts(), std::vector<std::string>{"One"});

    // Dragging up by 500 pixels scrolls to the end of the content, where the normalized y is 0. B
    // has no text and so is missing from both lists of visible texts.
    Swipe({640, 200}, {640, 700});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(canvas->GetInChildren<UIScrollArea>()->NormalizedPosition().y, 0, 1e-3);
    EXPECT_EQ(UI::VisibleTexts(), std::vector<std::string>{"Three"});
}

TEST_F(InterfaceTest, TheControlsAnswerTouchesAndKeys) {
    const auto canvas = Show(R"({Toggle: {from: ui-toggle, at: [0, 135]}, Slider: {from: ui-slider, at: [0, 45]},
        Input: {from: ui-text-input, at: [0, -45]}, Choice: {from: ui-dropdown, at: [0, -135], options: [a, b]}})");
    Tap(canvas->FindChild("Toggle"));
    EXPECT_TRUE(canvas->GetInChildren<UIToggle>()->IsOn());
    Tap(canvas->FindChild("Slider"));
    EXPECT_NEAR(canvas->GetInChildren<UISlider>()->Value(), 0.5f, 1e-3);

    Tap(canvas->FindChild("Input"));
    Input::FeedText("hé");
    Step();
    // Backspace must remove the whole é, which takes more than one byte in UTF-8.
    Input::FeedKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(canvas->GetInChildren<UITextInput>()->Text(), "h");

    Tap(canvas->FindChild("Choice"));
    // The option list exists while the dropdown is open. Child 1 is the second option, and
    // choosing it also closes the list.
    Tap(Object::Find("List/Content")->Child(1));
    EXPECT_EQ(canvas->GetInChildren<UIDropdown>()->Value(), 1);
    EXPECT_FALSE(Object::Find("DropdownList"));
}

} // namespace
