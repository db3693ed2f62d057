/*
 * Follows the Android start from the first scene to the game's own start scene, through the
 * storage permission and the expansion file. Each test sets the options first, then calls Start()
 * with how the device will answer, and reads the outcome from the active scene and the recorded
 * plugin calls.
 */
#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/objects/Scenes.h"
#include "shell/starter/OddmereGlobalStart.h"
#include "shell/starter/android/GoogleOBBHandler.h"
#include "support/InterfaceTest.h"

using enum PermissionState;

namespace {

class AndroidStartTest : public InterfaceTest {
protected:
    // The order matters: Restart() takes up the options and gives a fresh profile, which is then
    // made an Android one. FirstSceneName() is asked only after that, since a desktop gets another
    // answer. The target scene is defined empty, just so that HasGoneOn() can see it become
    // active.
    void Start(PermissionState storage, std::string_view locale = "en_US") {
        Restart();
        Device::Profile().platform = DevicePlatform::Android;
        Device::Profile().SetLocale(locale);
        SetStorage(storage);
        Scenes::Define("OddmereGlobalStart", "{}");
        engine->Start(OddmereGlobalStart::FirstSceneName());
        Step(4);
    }
    // Only fills the options, so it must come before Start() or Restart().
    void UseExpansionFile(int version) {
        options.settings = Yaml::Parse(
            fmt::format("ExpansionKeyData: {{storeKey: SECRET, packageName: p, bundleVersionNumber: {}}}", version),
            "test");
    }
    static void SetStorage(PermissionState state) { Device::Profile().permissions["WRITE_EXTERNAL_STORAGE"] = state; }
    static int CallsOf(std::string_view method) {
        return int(std::ranges::count(Plugin::AllCalls(), method, &PluginCall::method));
    }
    static bool HasGoneOn() { return Scenes::Active()->Name() == OddmereGlobalStart::SceneName; }
};

} // namespace

TEST_F(AndroidStartTest, ADesktopIsAskedNothing) {
    UseExpansionFile(1);
    Restart();
    EXPECT_EQ(OddmereGlobalStart::FirstSceneName(), OddmereGlobalStart::SceneName);
}

TEST_F(AndroidStartTest, StorageIsExplainedUntilItIsGrantedOrRefusedForGood) {
    Start(Granted);
    EXPECT_TRUE(HasGoneOn());

    // Without an expansion file one request is enough, and the start goes on whatever the answer
    // is.
    for (const PermissionState state : {DeniedForGood, WillDeny}) {
        Start(state);
        EXPECT_TRUE(Shows("Oddmere Street saves") && CallsOf("requestPermission") == 0);
        TapLabel("OK");
        EXPECT_TRUE(HasGoneOn() && CallsOf("requestPermission") == 1);
    }
    // The same state brought up the explanation in the loop's first round. By now earlier starts
    // have asked, so a final refusal is taken as one and nothing is shown.
    Start(DeniedForGood);
    EXPECT_TRUE(HasGoneOn());
}

TEST_F(AndroidStartTest, AMissingExpansionFileIsFetchedOnEachReturnUntilItIsThere) {
    UseExpansionFile(0);
    Start(WillGrant);
    EXPECT_EQ(CallsOf("startActivity"), 1);
    LeaveAndComeBack();
    EXPECT_EQ(CallsOf("startActivity"), 2);

    // An empty file will do, as it only has to be there. With version 0 the name holds version 1
    // and the app's full package name, not the configured "p".
    folder.Write("Android/obb/com.kestova.oddmere.street/main.1.com.kestova.oddmere.street.obb", "");
    LeaveAndComeBack();
    EXPECT_TRUE(HasGoneOn());
}

TEST_F(AndroidStartTest, AUserWhoRefusedForGoodIsSentToTheSettings) {
    UseExpansionFile(12);
    folder.Write("Android/obb/p/main.12.p.obb", "");
    Start(DeniedForGood, "ko_KR");
    TapLabel("확인");
    LeaveAndComeBack();
    TapLabel("확인");
    EXPECT_EQ(CallsOf("showAppSettings"), 2);

    // The permission changes while the app is running, and coming back is enough for it to be
    // noticed.
    SetStorage(Granted);
    LeaveAndComeBack();
    EXPECT_TRUE(HasGoneOn());
}

TEST_F(AndroidStartTest, ARefusalIsExplainedAndDecliningEndsTheApp) {
    UseExpansionFile(12);
    Start(WillDeny);
    TapLabel("OK");
    Step(3);
    // One tap but two requests: the start asks by itself, and OK on the explanation asks again.
    EXPECT_EQ(CallsOf("requestPermission"), 2);
    EXPECT_FALSE(engine->IsQuitRequested());
    PressBackKey();
    EXPECT_TRUE(engine->IsQuitRequested());
}
