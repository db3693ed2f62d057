/*
 * Drives the starter scene through its ways to the title: the logo, a film in its place, a link
 * that skips both, and a film that fails and gives way to the logo. Start() opens the scene and
 * counts how often the intro reports its end, and Run() then moves time on to points before and
 * after each change.
 */
#include "shell/starter/QZStarter.h"

#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"
#include "engine/services/Preferences.h"
#include "engine/video/VideoPlayer.h"
#include "platform/video/FfmpegDecoder.h"
#include "shell/framework/proxies/QZBaseStarterProxyManager.h"
#include "shell/ui/device/QZDeepLinker.h"
#include "support/Fixtures.h"
#include "support/InterfaceTest.h"

namespace {

class QZStarterTest : public InterfaceTest {
protected:
    // The settings must be in place before Restart(), and the decoder is set on the restarted
    // engine before Start() opens the scene.
    void UseVideo(const std::string& clip) {
        options.settings = Yaml::Parse("QZBaseRuntimeData: {qzStarterData: {showIntroVideo: true}}", "test");
        options.settings.Set("intro", Data::Map({{"videoClipEnglish", clip}}));
        Restart();
        VideoPlayer::SetDecoder(OpenWithFfmpeg);
    }
    void Start() {
        Scenes::Define("start", "{}");
        engine->Start("QZStarter");
        Framework().OnIntroComplete.Add(this, [this] { ++intros; });
    }
    // The wait is bounded, so a film that never opens makes the caller's checks fail and doesn't
    // hang the test.
    void RunUntilTheFilmPlays() {
        for (int frame = 0; frame < 300 && !Object::Find("Video/Screen"); ++frame) Step();
        Step();
    }
    static QZBaseStarterProxyManager& Framework() { return QZBaseStarterProxyManager::Instance(); }

    int intros = 0;
};

} // namespace

TEST_F(QZStarterTest, ShowsTheLogoThenLoadsTheTitleAndGoesWhenReleased) {
    Device::Profile().SetLocale("zh_TW");
    Start();
    Run(5);
    EXPECT_EQ(UI::VisibleTexts(), std::vector<std::string>{"凯斯托娃"});
    // The logo doesn't count as the intro that IsShowingIntro() means; the film does.
    EXPECT_FALSE(Scenes::Find("start") || Framework().IsShowingIntro());
    Run(3);
    EXPECT_EQ(intros, 1);
    ASSERT_TRUE(Scenes::Find("start") && QZStarter::IsPresent());

    std::string story;
    Framework().OnReleaseStart.Add(this, [&] { story += "fading "; });
    QZStarter::OnReleaseComplete().Add(this, [&] { story += "gone"; });
    QZStarter::Instance()->Release();
    // The second call must change nothing: "fading " is noted once, and the fade doesn't begin
    // again. It ends between 1.5 and 1.7 seconds after the release.
    QZStarter::Instance()->Release();
    Run(1.5f);
    EXPECT_EQ(story, "fading ");
    Run(0.2f);
    EXPECT_EQ(story, "fading gone");
    EXPECT_FALSE(QZStarter::IsPresent());
    EXPECT_EQ(Scenes::Active()->Name(), "start");
}

TEST_F(QZStarterTest, ALinkSkipsTheIntro) {
    // Any stored access point will do, even one that nothing answers to. The title is there after
    // half a second, while with the logo it is still missing after five.
    Preferences::SetText(QZDeepLinker::AccessPointKey, "Anything");
    Start();
    Run(0.5f);
    EXPECT_TRUE(Scenes::Find("start"));
}

TEST_F(QZStarterTest, AFilmTakesTheLogosPlace) {
    UseVideo(FixtureFile("media/red-then-blue.webm"));
    Start();
    RunUntilTheFilmPlays();
    EXPECT_TRUE(Framework().IsShowingIntro());
    Run(3);
    EXPECT_EQ(intros, 1);
    EXPECT_FALSE(Shows("Kestova") || Framework().IsShowingIntro());
}

TEST_F(QZStarterTest, AFilmThatIsCutOffOrMissingEndsInTheLogo) {
    ExpectError("VideoPlayer has reported an error");
    for (const bool isMissing : {false, true}) {
        UseVideo(FixtureFile(isMissing ? "media/none.webm" : "media/red-then-blue.webm"));
        // Both rounds share one fixture, so the count of the first would spoil the second.
        intros = 0;
        Start();
        // A missing film never opens, so waiting for it would only use up the frames.
        if (!isMissing) RunUntilTheFilmPlays();
        LeaveAndComeBack();
        Run(3);
        // The intro isn't over when the film fails: the logo has its full turn first, and only
        // then is the end reported, once.
        EXPECT_TRUE(Shows("Kestova") && intros == 0);
        Run(8);
        EXPECT_EQ(intros, 1);
    }
}
