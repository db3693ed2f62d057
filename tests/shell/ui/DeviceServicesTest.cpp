/*
 * Covers what the app takes from the device around it: links, screen orientation, safe area, the
 * list of sibling apps and the share sheet. Most tests set up a device profile or stored
 * preferences, cause one event such as a return to the app, and read the effect from the log, the
 * popups or the recorded calls. Tests that change the platform after Restart() do so before they
 * ask for the service, which may look at it when it is created.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"
#include "shell/framework/QZBase.h"
#include "shell/ui/QZSafeAreaScaler.h"
#include "shell/ui/device/QZBaseAppGroupManager.h"
#include "shell/ui/device/QZBaseNativeSharing.h"
#include "shell/ui/device/QZBaseOrientationController.h"
#include "shell/ui/device/QZDeepLinker.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "support/InterfaceTest.h"

using enum DevicePlatform;
using DeviceServicesTest = InterfaceTest;

/// Notes the address of its link, and then fails.
class FaultyAccessPoint : public IQZDeepLinker {
public:
    // No test creates this class. Naming the base here is what lets the linker find it among the
    // types of access points.
    static void Describe(Type<FaultyAccessPoint>& type) { type.Base<IQZDeepLinker>(); }

    std::string AccessPoint() const override { return "Faulty"; }
    void OnAccessPointTriggered() override {
        // The address goes into the error to show that it is still stored while the access point
        // runs.
        Fail("opened by {}", Preferences::GetText(QZDeepLinker::AccessPointURLKey));
    }
};

TEST_F(DeviceServicesTest, ALinkRunsOnceEvenWhenItFails) {
    QZBase::Instance();
    // Written in another case than "Faulty", so the test also shows that names are matched without
    // regard to case.
    Preferences::SetText(QZDeepLinker::AccessPointKey, "fAULTY");
    Preferences::SetText(QZDeepLinker::AccessPointURLKey, "oddmere://faulty?a=1");
    ExpectError("opened by oddmere://faulty?a=1");
    LeaveAndComeBack();
    EXPECT_EQ(Log::ErrorCount(), 1);
    // Both entries must be gone although the access point failed. Left in place, the link would
    // run and fail again at each return.
    EXPECT_FALSE(QZDeepLinker::HasAccessPointData() || Preferences::Has(QZDeepLinker::AccessPointURLKey));
}

TEST_F(DeviceServicesTest, UnknownLinksGetOneUpdateOfferWhenTheBackendHasAnswered) {
    QZBase::Instance()->RuntimeCoreData().gameInformationData.storeURL = "https://store.test/oddmere";
    // Two unknown links arrive before the backend's data. Neither may open a popup yet, and
    // together they lead to a single offer.
    for (const char* name : {"FromTheFuture", "AlsoUnknown"}) {
        Preferences::SetText(QZDeepLinker::AccessPointKey, name);
        LeaveAndComeBack();
    }
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    QZBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Publish();
    EXPECT_TRUE(Shows("A new version is available."));

    TapLabel("Yes");
    // A second offer waiting behind the first would show itself here.
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    EXPECT_TRUE(Device::OpenedAddresses().empty()) << "only a grown-up may leave for the store";
}

TEST_F(DeviceServicesTest, APhoneTurnsAndTurnsBack) {
    for (const DevicePlatform platform : {Android, IOS}) {
        Restart();
        Device::Profile().platform = platform;
        auto& controller = QZBaseOrientationController::Instance();
        std::string story;
        // The word is captured by value, because the callback may run long after noting() has
        // returned.
        const auto noting = [&](const std::string& word) {
            return Callback<>(this, [&story, word] { story += word + " "; });
        };
        controller.OnScreenOrientationChanged.Add(this, [&] { story += EnumName(Device::Orientation()) + " "; });

        // The device is already in landscape, so the other landscape side needs no turn: the
        // callback runs, but no change is noted.
        controller.ChangeOrientation(ScreenOrientation::LandscapeRight, noting("stayed"));
        // The next request comes before this one is carried out and takes its place, so "replaced"
        // never appears in the story.
        controller.ChangeOrientation(ScreenOrientation::PortraitUpsideDown, noting("replaced"));
        controller.ChangeOrientation(ScreenOrientation::Portrait, noting("turned"), {0.5f, 0.5f});
        Run(0.9f);
        // The two halves of a second given with the Portrait request aren't over at 0.9, so
        // neither the turn nor its callback may have come.
        EXPECT_EQ(story, "stayed ");
        Run(0.5f);
        controller.ChangeOrientationToPrevious(noting("back"));
        Run(0.2f);
        // An unknown orientation can't be reached. The screen stays in LandscapeLeft, yet the
        // change is announced and the callback runs, so a caller isn't left waiting.
        controller.ChangeOrientation(ScreenOrientation::Unknown, noting("gave up"));
        Run(4);
        EXPECT_EQ(story, "stayed Portrait turned LandscapeLeft back LandscapeLeft gave up ") << EnumName(platform);
    }
}

TEST_F(DeviceServicesTest, AWindowDoesNotTurn) {
    bool isDone = false;
    QZBaseOrientationController::Instance().ChangeOrientation(ScreenOrientation::Portrait,
                                                              {this, [&] { isDone = true; }});
    // Checked without a frame in between: where nothing can turn, the callback has to run within
    // the call.
    EXPECT_TRUE(isDone);
    Run(0.2f);
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(DeviceServicesTest, OnAndroidTheSafeAreaIsKeptOnlyOnRequest) {
    Device::Profile().platform = Android;
    Device::Profile().safeArea.left = 128;
    const auto canvas =
        Make("{from: ui-canvas, QZSafeAreaScaler: {panelList: Panel}, children: {Panel: {from: ui-fill}}}");
    // Steps a frame before it measures, so that a change to the safe area has reached the layout.
    const auto leftEdge = [&] { return Step(), canvas->Child(0)->Get<UIRect>()->ScreenRect().min.x; };
    EXPECT_NEAR(leftEdge(), 0, 0.1);
    canvas->Get<QZSafeAreaScaler>()->EnableSafeAreaForAndroid();
    EXPECT_NEAR(leftEdge(), 128, 0.1);
    canvas->Get<QZSafeAreaScaler>()->DisableSafeAreaForAndroid();
    EXPECT_NEAR(leftEdge(), 0, 0.1);
}

TEST_F(DeviceServicesTest, TheAppGroupListsTheAppsWhoseFoldersAreStillThere) {
    // The name and the platform have to be set before QZBase::Instance(), which brings up the
    // framework and with it the app's entry in the group. The common prefix is cut off to keep the
    // expected lists short.
    const auto startAs = [this](std::string app, DevicePlatform platform = IOS) {
        Restart();
        Device::SetAppName(std::move(app));
        Device::Profile().platform = platform;
        QZBase::Instance();
        return ReplaceAll(Join(QZBaseAppGroupManager::Instance().GetInstalledAppsList(), " "), "com.kestova.oddmere.",
                          "");
    };
    // A damaged group file must not stop the start: it is treated as holding no apps, and the list
    // begins anew.
    folder.Write("shared/QZGamesGroupData.json", "{broken");
    EXPECT_EQ(startAs("street", Android), "");
    EXPECT_EQ(startAs("street"), "street");
    EXPECT_EQ(startAs("pets"), "street pet");
    // The list is checked against the folders at the next start, so an app whose folder is gone
    // drops out although the group file had named it.
    std::filesystem::remove_all(folder.Path() + "/street");
    EXPECT_EQ(startAs("pets"), "pet");
}

TEST_F(DeviceServicesTest, TheShareSheetGetsTheTextAndItsAnswerIsLogged) {
    // Scripts the plugin's answer: when the share method is called, this message goes to the named
    // object and method with "cancelled" as its text.
    Device::Profile().plugins = {{.plugin = std::string(QZBaseNativeSharing::PluginName),
                                  .method = "QZBaseNativeSharingAndroid_Share",
                                  .messages = {{"QZBaseNativeSharing", "OnSharingFailed", "cancelled"}}}};
    std::string log;
    Log::OnEntry().Add(this, [&](LogLevel, const std::string& line) { log += line; });
    QZBaseNativeSharing::Instance()->Share("the log");
    // The answer is checked only after a frame, which gives the plugin's message time to arrive.
    Step();
    EXPECT_EQ(Plugin(QZBaseNativeSharing::PluginName).Calls().back().arguments, std::vector<std::string>{"the log"});
    EXPECT_TRUE(ContainsText(log, "Sharing Failed cancelled"));
}
