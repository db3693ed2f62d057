/*
 * Opens popups through the shell's calls, answers them with taps and keys, and checks what comes
 * back. Callbacks write their answers into one string per test in the order of arrival, so a
 * single comparison covers both the answers and their sequence. Frames are run by hand between the
 * steps, which lets a test place a key or a closing call exactly before or after a popup appears.
 */
#include "engine/device/Device.h"
#include "shell/ui/UIClickableText.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "shell/ui/popups/QZLoadingPopup.h"
#include "shell/ui/popups/QZNativePopup.h"
#include "support/InterfaceTest.h"

using namespace QZGenericPopupManager;

namespace {

class PopupsTest : public InterfaceTest {
protected:
    Callback<bool> Noting(const std::string& name) {
        // Two answers give "first:true second:false ", so an expected story ends with a space.
        return {this, [this, name](bool answer) { story += fmt::format("{}:{} ", name, answer); }};
    }
    std::int64_t Ask(const std::string& question) {
        return ShowPopup(QZGenericPopupConfiguration(question, "Yes", "No", HeaderIcons::Kestova_Wave),
                         Noting(question));
    }

    std::string story;
};

} // namespace

TEST_F(PopupsTest, PopupsOfOneFrameComeOneAfterAnother) {
    Ask("first");
    const std::int64_t dropped = Ask("dropped");
    Ask("second");
    Ask("third");
    // Closed while it still waits behind the first, so neither its question nor an answer may turn
    // up in the story.
    ClosePopup(dropped);
    EXPECT_TRUE(Shows("first") && !Shows("second"));

    TapLabel("Yes");
    TapLabel("No");
    // The back key has to count as the second button, hence "third:false".
    PressBackKey();
    EXPECT_EQ(story, "first:true second:false third:false ");
    EXPECT_FALSE(IsShowing());
}

TEST_F(PopupsTest, ACallbackThatClosesItsOwnPopupLeavesTheNextOneUp) {
    const QZGenericPopupConfiguration own("own", "OK", HeaderIcons::None, "", false, true);
    // The callback holds `own` by reference, so the configuration has to live until the tap below.
    ShowPopup(own, {this, [&] { ClosePopup(own.PopupID); }});
    Ask("next");
    TapLabel("OK");
    EXPECT_TRUE(Shows("next"));
}

TEST_F(PopupsTest, TheKeyThatOpensAPopupDoesNotAnswerIt) {
    Input::FeedKey(Key::Escape, true);
    // This frame uses up the press before the popup exists, so that only the release can reach it.
    Step();
    Ask("quit");
    Input::FeedKey(Key::Escape, false);
    Step(2);
    EXPECT_TRUE(IsShowing());
}

TEST_F(PopupsTest, ALinkAnswersOnEveryLineThatItRunsOver) {
    const QZGenericPopupConfiguration config("Please <quad name=a size=2 width=1 />open the <a "
                                             "href=\"settings\">Settings app of this tablet and look for the "
                                             "switch</a> to go on.\r",
                                             "OK", HeaderIcons::Kestova_PointAt);
    ShowPopup(config, {}, {}, {this, [this](const std::string& target) { story += target; }});
    Step();
    EXPECT_TRUE(Shows("Please open the Settings app"));

    const Ref<UIClickableText> text = Object::FindFirst<UIClickableText>();
    const auto boxes = text->Layout().Links().at(0).boxes;
    // The link must wrap onto a second line, or the taps below would not prove that each line
    // answers.
    ASSERT_EQ(boxes.size(), 2);
    // Two taps land in the link's boxes and the third 60 units to the left of the first box, so
    // three taps must give the target just twice.
    for (const Vec2& point : {boxes[0].Center(), boxes[1].Center(), boxes[0].min + Vec2(-60, 10)})
        TapAt(text->Self()->LocalToWorld(text->LayoutOrigin() + point));
    EXPECT_EQ(story, "\"settings\"\"settings\"");
    EXPECT_TRUE(IsShowing());
}

TEST_F(PopupsTest, TheSpinnerStaysForItsLastHolder) {
    const auto isSeen = [] { return bool(Object::Find("LandscapeCanvas/Circle")); };
    QZLoadingPopup::ShowPopup("a", 2);
    Run(1);
    QZLoadingPopup::ShowPopup("b", 2);
    QZLoadingPopup::ShowPopup("b", 2);
    // Now 2.5 seconds in: the 2 seconds of "a" are over, but "b" asked at 1 second and holds the
    // spinner back until 3. The next 0.6 seconds pass that point.
    Run(1.5f);
    EXPECT_TRUE(QZLoadingPopup::IsShowing() && !isSeen());
    Run(0.6f);
    QZLoadingPopup::ClosePopup("a");
    EXPECT_TRUE(isSeen());
    // One closing call is enough for "b", although it was shown twice.
    QZLoadingPopup::ClosePopup("b");
    EXPECT_FALSE(QZLoadingPopup::IsShowing() || isSeen());
}

TEST_F(PopupsTest, ANativeDialogAlwaysAnswers) {
    // The dialog has to take taps and keys even while the interface's input is off.
    UI::SetInputEnabled(false);
    QZNativePopup::DisplayDialog("Update", "Now?", "Sure", "Later", Noting("tapped"));
    TapLabel("Sure");
    QZNativePopup::DisplayDialog("Update", "Now?", "Sure", "Later", Noting("escaped"));
    PressBackKey();

    const std::string plugin(QZNativePopup::PluginName);
    Device::Profile().plugins = {{.plugin = plugin, .method = "ShowNativePopup", .when = {"yes"}, .reply = "1"},
                                 {.plugin = plugin, .method = "ShowNativePopup", .when = {"closed"}, .reply = "closed"},
                                 {.plugin = plugin, .method = "ShowNativePopup", .failure = "no activity"}};
    for (const char* title : {"yes", "closed", "failed"})
        QZNativePopup::DisplayDialog(title, "", "", "", Noting(title));
    Step();
    EXPECT_EQ(story, "tapped:true escaped:false yes:true closed:false failed:false ");
    EXPECT_TRUE(UI::VisibleTexts().empty());
}
