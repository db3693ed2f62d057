/*
 * Checks small helpers one by one: logging, angles, random draws, colours, device ratings, form
 * data, screenshots, grouped actions, clips and downloads. Most tests compare results with values
 * worked out by hand, often right at a limit. Where an error is to be logged, it is announced with
 * ExpectError before the call that causes it.
 */
#include "common/actions/AnimationHelper.h"
#include "common/actions/TAction.h"
#include "common/files/ExtendedWWW.h"
#include "common/files/Screenshot.h"
#include "common/files/URLEncodedData.h"
#include "common/helpers/QZBaseHelpers.h"
#include "common/helpers/QZLogger.h"
#include "common/helpers/QualityHelper.h"
#include "common/math/HSBColorModel.h"
#include "common/math/RandomList.h"
#include "common/math/Vector3Helper.h"
#include "engine/device/Device.h"
#include "engine/drawing/Screen.h"
#include "support/EngineTest.h"

namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ALoggerThatIsOffStillPassesErrorsOn) {
    std::vector<std::string> lines;
    Log::OnEntry().Add(this, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    QZLogger::Enable(typeid(Object));
    QZLogger::Enable(typeid(Component));
    // Logging stays on as long as one owner is left, and this message still gets through to say
    // so. It goes off with the second Disable.
    QZLogger::Disable(typeid(Object));
    EXPECT_TRUE(lines.back().ends_with("Logger disabled by Object, remaining owners: Component, "));
    QZLogger::Disable(typeid(Component));
    lines.clear();

    ExpectError("Tag: broken");
    QZLogger::LogWarning("Tag", "hidden");
    QZLogger::LogError("Tag", "broken");
    EXPECT_EQ(lines, std::vector<std::string>{"Tag: broken"});
    // The listener writes to a local vector, so it has to be gone before this test returns.
    Log::OnEntry().RemoveAll(this);
    Restart();
    EXPECT_TRUE(QZLogger::IsEnabled());
}

TEST_F(HelpersTest, AnglesHaveTheSignsOfTheirPlanes) {
    using namespace Vector3Helper;
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The signs differ by plane: from x to y is 90 about the z axis but -90 in the XY plane, and
    // opposite directions give +180. In the last case z has no part in the XY plane, and the angle
    // is 0.
    const std::pair<float, float> cases[] = {{GetAngleInPlane(x, y, z), 90}, {GetAngleInPlane(x, -x, z), 180},
                                             {GetAngleInXYPlane(x, y), -90}, {GetAngleInXYPlane(x, -x), 180},
                                             {GetAngleInYZPlane(y, z), -90}, {GetAngleInXZPlane(x, z), 90},
                                             {GetAngleInXYPlane(x, z), 0}};
    for (const auto& [angle, expected] : cases) EXPECT_NEAR(angle, expected, 1e-3f);
}

TEST_F(HelpersTest, ABagGivesEachEntryOncePerRoundAndAnEmptyOneNothing) {
    RandomList<int> bag({1, 2, 4});
    // The three numbers are separate bits, so they combine to 7 in any order, but only if all
    // three are drawn. A repeat such as 1, 1, 4 would give 5.
    for (int round = 0; round < 20; ++round) EXPECT_EQ(bag.GetAny() | bag.GetAny() | bag.GetAny(), 7);
    EXPECT_EQ(RandomList<int>().GetAny(), 0);
}

TEST_F(HelpersTest, HuesBecomeColours) {
    // Halfway values are cut and not rounded: half of 255 is 127.5 and becomes 0x7f. Hue 360 is
    // the same red as hue 0.
    const std::pair<float, unsigned> hues[] = {{0, 0xff0000},   {90, 0x7fff00},  {120, 0x00ff00},
                                               {210, 0x007fff}, {330, 0xff007f}, {360, 0xff0000}};
    for (const auto& [hue, rgb] : hues) EXPECT_EQ(HSBColorModel::FromAhsb(255, hue, 1, 0.5f), Color::FromHex(rgb));
    EXPECT_EQ(HSBColorModel::FromAhsb(255, 200, 0, 0.5f), Color::FromHex(0x7f7f7f));
    EXPECT_THROW(HSBColorModel::FromAhsb(256, 0, 0, 0), Failure);
}

TEST_F(HelpersTest, DevicesAreRatedAndSized) {
    DeviceProfile& device = Device::Profile();
    device.processorCount = 1;
    using enum DeviceQualities;
    const std::tuple<int, int, DeviceQualities> ratings[] = {
        {30, 2499, Lowest}, {30, 2500, Low}, {30, 6499, Low}, {30, 6500, High}, {29, 9000, Low}};
    for (const auto& [shaderLevel, megahertz, quality] : ratings) {
        device.shaderLevel = shaderLevel;
        device.processorMegahertz = megahertz;
        QualityHelper::SelectQuality();
        EXPECT_EQ(QualityHelper::DeviceQuality(), quality) << megahertz;
    }

    device.platform = DevicePlatform::Android;
    Screen::SetSize({1920, 1080});
    // The screen's diagonal is about 2203 pixels, which is 6.3 inches at 350 dpi and 7.3 at 300. A
    // density of 0 counts as a tablet too.
    for (const float dpi : {400.f, 350.f, 300.f, 0.f}) {
        device.dpi = dpi;
        EXPECT_EQ(QZBaseDeviceInformationHelper::IsTablet(), dpi <= 300) << dpi;
    }
}

TEST_F(HelpersTest, FormDataSurvivesARoundTripAndMalformedTextEmptiesIt) {
    URLEncodedData written, read;
    // The key contains both separators of the format and the value a plus sign, which would
    // otherwise be read as a space, as in the form field below.
    written.Set("a&b=c", "1 + 1 = 2");
    written.Set("empty", "");
    ASSERT_TRUE(read.Load(written.ToString() + "&form=two+words"));
    EXPECT_EQ(read.TryGetValue("a&b=c"), "1 + 1 = 2");
    EXPECT_EQ(read.TryGetValue("form"), "two words");

    ExpectError("Url encoded data malformed @ =2");
    // The second pair has no key. The whole text is refused, so the good pair before it is not
    // kept either.
    EXPECT_FALSE(read.Load("a=1&=2"));
    EXPECT_EQ(read.ToString(), "");
}

TEST_F(HelpersTest, AScreenshotIsStoredOnlyInsideItsFolder) {
    Make("Camera: {background: '#ff0000'}");
    const std::string png = Screenshot::Capture(8, 4);
    ASSERT_TRUE(Screenshot::StoreToDisk(png, folder.Path(), "shot"));
    // The last pixel of the 8 by 4 picture, so its full size has to be there.
    EXPECT_EQ(Screenshot::ByteArrayToTexture(folder.Read("shot.png"))->ColorAt(7, 3), Color::FromHex(0xff0000));

    ExpectError("is not a name for a file");
    // From the inner folder this name would lead to escaped.png one level up, which is where the
    // next line looks.
    EXPECT_FALSE(Screenshot::StoreToDisk(png, folder.Path() + "/inner", "../escaped"));
    EXPECT_EQ(folder.Read("escaped.png"), "");
}

TEST_F(HelpersTest, ActionsRunInTurnOrSideBySide) {
    struct Instant : TAction {
        // Ends in its first update, so the count below shows what the group itself needs: 3
        // updates one after another, 2 side by side.
        void CustomUpdate() override { ActionEnd(); }
    };
    const Ref<Object> host = Object::Create("Actions");
    const std::pair<Ref<ActionGroup>, int> groups[] = {{host->Add<SequenceAction>(), 3},
                                                       {host->Add<CompositeAction>(), 2}};
    for (const auto& [group, expectedUpdates] : groups) {
        for (int i = 0; i < 3; ++i) group->AddAction(host->Add<Instant>());
        group->Init();
        // The second round shows that a group can run again after a reset. The limit of 10 keeps
        // one that does not end from looping forever.
        for (int round = 0; round < 2; ++round, group->Reset()) {
            group->StartAction();
            int updates = 0;
            for (; !group->IsActionEnd() && updates < 10; ++updates) group->CustomUpdate();
            EXPECT_EQ(updates, expectedUpdates);
        }
    }
}

TEST_F(HelpersTest, AClipIsPosedOrPlayedFromAPointOfIt) {
    const auto player =
        Make("ClipPlayer: {clips: {Slide: {tracks: [{of: ., x: [[0, 0], [2, 10]]}]}}}")->Get<ClipPlayer>();
    QZCommon::AnimationHelper::SetToEnd(player);
    Run(1);
    // A second has passed and the clip still stands at its end: it was posed, not played.
    EXPECT_FLOAT_EQ(player->Self()->Position().x, 10);
    QZCommon::AnimationHelper::SetToPercentageAndPlay(player, 0.5f, 0.5f);
    Run(1);
    // Starting halfway, at x 5, one second at half speed covers 0.5 of the clip's 2 seconds, which
    // adds 2.5.
    EXPECT_NEAR(player->Self()->Position().x, 7.5f, 0.1f);
}

TEST_F(HelpersTest, ADownloadReportsItsError) {
    ExtendedWWW download("http://127.0.0.1/file");
    // The result comes with a later step, so a caller has to wait for isDone before it looks at
    // the error.
    EXPECT_FALSE(download.isDone());
    Step();
    EXPECT_TRUE(download.isDone());
    EXPECT_NE(download.Error(), "");
}

} // namespace
