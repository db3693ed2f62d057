/*
 * Takes the cross-promotion module from a received list to an opened store page. A section arrives
 * from the sample server or is published by the test, the module picks the apps, fetches or reads
 * their pictures, and the panel shows them once it has been asked to animate in. Tests that start
 * the title twice rely on the picture cache surviving between runs. The last fixtures need no
 * panel: they call the choice of icons and the filling in of the advertising identifier directly.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "engine/services/RemoteConfig.h"
#include "services/analytics/backends/StagioAnalyticsService.h"
#include "services/backend/cache/QZBaseCacher.h"
#include "services/parents_center/cross_promotion/CP3AnalyticsHelper.h"
#include "services/parents_center/cross_promotion/CP3DataManager.h"
#include "services/parents_center/cross_promotion/QZCrossPromotion3.h"
#include "services/parents_center/cross_promotion/google/CP3GooglePanel.h"
#include "services/parents_center/cross_promotion/panel/CP3Panel.h"
#include "support/BackendTest.h"
#include "support/ScriptedHttp.h"

namespace {

using PanelState = CP3PanelAnimationController::PanelState;

/// The module against the sample backend, its panel asked to show as the title does.
class CrossPromotion : public BackendTest {
protected:
    // Null until the module has made its panel, which is why StartTitle waits for it before it
    // animates in.
    static Ref<CP3PanelBase> Panel() { return QZCrossPromotion3::Instance().Panel(); }
    // The two panel types keep their state differently, so the sheet is asked itself and the other
    // one is compared by its animation state. The null check covers the time before the panel
    // exists.
    static bool IsShowing() {
        if (const auto sheet = Panel().As<CP3GooglePanel>()) return sheet->IsShowing();
        return Panel() && Panel().Cast<CP3Panel>()->State() == PanelState::Showing;
    }
    // Gives the ids in the order of the panel's icons. An empty result can mean a hidden panel as
    // well as one without icons.
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        if (IsShowing())
            for (const Ref<CP3PanelIcon>& icon : Panel()->ActivePanelIcons())
                ids.push_back(icon->IconData().appBundleId);
        return ids;
    }
    /// A new run against the server, on the title. `beforeLaunch` sets up the device.
    void StartTitle(std::string_view settings = "{}", const std::function<void()>& beforeLaunch = {}) {
        Connect(settings);
        // Runs after Connect and before Launch, so overrides and subscriptions made here are in
        // place when the modules start.
        if (beforeLaunch) beforeLaunch();
        Launch();
        // A fatal assertion leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([] { return bool(Panel()); }));
        QZCrossPromotion3::Instance().AnimateIn();
    }
    // Compares the whole list, order included. It returns false when the time runs out and does
    // not fail by itself, so callers wrap it in an assertion.
    bool ShowsSoon(const std::vector<std::string>& ids) {
        return RunUntil([&] { return Shown() == ids; }, std::chrono::seconds(60));
    }
    /// As the backend would hand it over.
    static void Receive(const std::string& section) {
        QZBaseEventAggregator::GetEvent<OnCP3ReceiveDataEvent>().Publish(section);
    }
    /// A section of one icon for each app, with its picture on the server.
    std::string Section(const std::vector<std::string>& apps, int budget = 4) const {
        // The comma goes before each entry but the first. Doubled braces are fmt's way to write a
        // single one into the JSON.
        std::string entries;
        for (const std::string& app : apps)
            entries += fmt::format(R"({}{{"appBundleId": "{}", "iconDownloadUrl": "{}", "appStoreUrl": "{}"}})",
                                   entries.empty() ? "" : ",", app, Picture(app), server.Address("/pages/store"));
        return fmt::format(R"({{"panelConfigData": {{"numberOfIconsToShow": {}}}, "iconDatas": [{}]}})", budget,
                           entries);
    }
    /// The sample pictures, under a name of each app's own.
    std::string Picture(const std::string& app) const {
        // The last letter picks the file: 'a' is 97, and 97 % 4 = 1 gives farm, 'b' gives space,
        // 'c' ocean and 'd' bakery. The id after the question mark keeps the addresses of two apps
        // apart even when they share a file. The id must not be empty, because back() needs a
        // character.
        const char* pictures[]{"bakery", "farm", "space", "ocean"};
        return server.Address(fmt::format("/pictures/apps/{}.png?{}", pictures[app.back() % 4], app));
    }
    /// The parameters of each event of that name that reached the engine's analytics.
    static std::vector<std::string> Events(std::string_view name) {
        // The first argument of the plugin call is the event's name and the second its parameters
        // as JSON text, in the order they were sent.
        std::vector<std::string> parameters;
        for (const PluginCall& call : Plugin(StagioAnalyticsService::PluginName).Calls("CustomEvent"))
            if (call.arguments.at(0) == name) parameters.push_back(call.arguments.at(1));
        return parameters;
    }
    /// The icons fetched, not counting the pictures of the parents' center's news.
    size_t PictureRequests() const {
        // Works by exclusion: a picture from a new folder or with a new prefix counts as an icon
        // until it is excluded here.
        return std::ranges::count_if(server.Requests(), [](const auto& request) {
            return request.path.starts_with("/pictures/") && !request.path.starts_with("/pictures/news-") &&
                   !request.path.starts_with("/pictures/sticker-");
        });
    }

    // The order in which the sample list is expected on the panel. The tap test relies on the farm
    // being at index 2.
    const std::vector<std::string> sample{"com.kestova.bakery", "com.kestova.oddmere.pet", "com.kestova.farm",
                                          "com.kestova.space"};
};

TEST_F(CrossPromotion, AsPackagedNothingIsAdvertisedAndNothingIsAsked) {
    // Counts requests, so the zero below shows that nothing went out during five seconds with the
    // packaged settings.
    const ScriptedHttp& http = ScriptedHttp::Install();
    Launch();
    QZCrossPromotion3::Instance().AnimateIn();
    Run(5);
    EXPECT_EQ(http.Count(), 0);
    ASSERT_TRUE(Panel());
    EXPECT_FALSE(Panel()->HasData());
    EXPECT_FALSE(Panel()->Self()->IsActiveSelf());
}

TEST_F(CrossPromotion, IconsAreDownloadedOnceAndThenComeFromTheCache) {
    StartTitle();
    ASSERT_TRUE(ShowsSoon(sample));
    EXPECT_EQ(PictureRequests(), 4u);
    // The cache entry goes by the file name at the end of the picture's address.
    EXPECT_TRUE(QZBaseCacher::Instance()->IsCached("QZCrosspromotion3", "bakery.png"));

    // Adds up both regional paths, so the test need not know which of them the run asks.
    const auto fetches = [this] { return server.Requests("/global/").size() + server.Requests("/china/").size(); };
    const size_t fetchesBefore = fetches();
    StartTitle();
    // Without this wait the checks could pass on the cached list alone, before the second run has
    // asked the backend.
    ASSERT_TRUE(RunUntil([&] { return fetches() > fetchesBefore; }));
    Run(1);
    EXPECT_EQ(Shown(), sample);
    // The server's log spans both runs, so an unchanged total of four means that the second run
    // downloaded no icon again.
    EXPECT_EQ(PictureRequests(), 4u);
}

TEST_F(CrossPromotion, TheFirstRunCanBeLeftWithoutIcons) {
    // Handed to both starts, so the switch is off in the second run as well, and the icons appear
    // there because it is no longer the first.
    const auto switchOff = [] { RemoteConfig::Override(CP3DataManager::FirstSessionKillSwitchKey, false); };
    StartTitle("{}", switchOff);
    // The pictures are fetched even though the panel stays empty, which leaves them ready for the
    // next run.
    ASSERT_TRUE(RunUntil([this] { return PictureRequests() == 4; }));
    Run(2);
    EXPECT_TRUE(Shown().empty());

    StartTitle("{}", switchOff);
    EXPECT_TRUE(ShowsSoon(sample));
}

TEST_F(CrossPromotion, EveryAppCountsOnceAndTheFirstOnesShowInTheirOrder) {
    StartTitle("QZBaseRuntimeData: {baseInformationData: {killOutgoingTraffic: true}}");
    const std::string a = "com.test.a", b = "com.test.b", c = "com.test.c", d = "com.test.d";
    // Announced ahead, for the list below whose first entry has lost its picture address.
    ExpectError("URL of com.test.x is empty");

    // A second entry for one app would stop the first one's download.
    Receive(Section({a, b, a, c}, 3));
    // The budget of 3 is spent on distinct apps. If the repeated a used up a place, c would be
    // missing.
    ASSERT_TRUE(ShowsSoon({a, b, c}));
    // An icon that fails at once no longer ends the run before the others are asked for.
    Receive(ReplaceAll(Section({"com.test.x", b, c}), Picture("com.test.x"), ""));
    // The failed app is left out, and the other two appear without waiting for it.
    ASSERT_TRUE(ShowsSoon({b, c}));
    // Icons that a shorter list set aside come back in their place.
    Receive(Section({d}));
    ASSERT_TRUE(ShowsSoon({d}));
    Receive(Section({a, b, c, d}));
    ASSERT_TRUE(ShowsSoon({a, b, c, d}));
    Step();
    std::vector<float> readingOrder;
    // Turns a position into one sortable number. Since y grows upwards, an icon at (300, 2) gives
    // -1700 and one in the row below at (0, 1) gives -1000, so the upper row comes first. This
    // holds while a row is narrower than 1000 times the distance between rows.
    for (const Ref<CP3PanelIcon>& icon : Panel()->ActivePanelIcons())
        readingOrder.push_back(icon->Self()->Position().x - 1000 * icon->Self()->Position().y);
    EXPECT_TRUE(std::ranges::is_sorted(readingOrder)) << "the icons are not in the list's order";
}

TEST_F(CrossPromotion, ReadsOfTheCacheFromAnEarlierListAreNotCounted) {
    StartTitle();
    ASSERT_TRUE(ShowsSoon(sample));
    // The launch reads the cached list's icons from the disk; a new list comes before they are back.
    const auto receiveAtLaunch = [this] {
        QZBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Subscribe(this, [this](const std::string& key) {
            // The event is published for other modules too, so their keys are passed over.
            if (key != QZBaseModuleKeys::QZCrosspromotion3) return;
            QZCrossPromotion3::Instance().AnimateIn();
            Receive(Section({"com.test.a", "com.test.b"}));
        });
    };
    StartTitle("QZBaseRuntimeData: {baseInformationData: {killOutgoingTraffic: true}}", receiveAtLaunch);
    // Reads that finish late belong to the four apps of the cached list. If they were counted for
    // the new one, the two apps could be taken as complete too early.
    EXPECT_TRUE(ShowsSoon({"com.test.a", "com.test.b"}));
}

TEST_F(CrossPromotion, BrokenOrSparseSectionsNeitherCrashNorReplaceTheLastGoodOne) {
    StartTitle("QZBaseRuntimeData: {baseInformationData: {killOutgoingTraffic: true}}");
    Receive(Section({"com.test.a"}));
    ASSERT_TRUE(ShowsSoon({"com.test.a"}));

    ExpectError("CP3DataManager");
    // Three ways to fail: text that ends too early, an array in place of an object, and a word
    // where a number belongs. The icon on display must survive them.
    for (const char* broken : {"{", "[]", R"({"panelConfigData": {"numberOfIconsToShow": "three"}})"}) {
        Receive(broken);
        Run(1);
        EXPECT_EQ(Shown(), std::vector<std::string>{"com.test.a"}) << broken;
    }
    Receive("");
    // The cache holds the last good section character for character, so broken input has not
    // overwritten it.
    EXPECT_EQ(CP3DataPersistence::GetCachedData(), Section({"com.test.a"}));

    // These do parse, so unlike the broken ones they replace the list, and the panel ends up with
    // nothing to show.
    for (const char* sparse : {R"({})", R"({"panelConfigData": null, "iconDatas": null})",
                               R"({"panelConfigData": {"numberOfIconsToShow": 2}, "iconDatas": [null]})"}) {
        Receive(sparse);
        Run(1);
        EXPECT_TRUE(Shown().empty()) << sparse;
        EXPECT_FALSE(Panel()->HasData()) << sparse;
    }
    // The two spaces are intended: a null id reads as empty text, and the message puts it between
    // them.
    ExpectError("URL of  is empty");
    Receive(R"({"panelConfigData": {"numberOfIconsToShow": 2, "randomizeIcons": null},
                "iconDatas": [{"appBundleId": null, "featureType": null, "isPremiumApp": null}]})");
    Run(1);
    EXPECT_FALSE(Panel()->HasData());
}

TEST_F(CrossPromotion, ATapPassesTheGateBeforeAWebOrStorePageOpens) {
    const auto tapIcon = [this](int index) {
        const Ref<CP3PanelBase> panel = Panel();
        // The sheet needs three seconds for its two-second wait and the slide of the tab, and then
        // has to be opened before its icons can be tapped. The other panel shows its icons
        // directly.
        if (const auto sheet = panel.As<CP3GooglePanel>()) {
            Run(3);
            sheet->OnClickOpenButton();
        }
        Run(2);
        TapAt(panel->ActivePanelIcons().at(index)->Get<UIRect>()->ScreenRect().Center());
    };
    // The platform decides which panel type is made, so the same checks run once on each.
    for (const char* platform : {"Unknown", "Google"}) {
        SCOPED_TRACE(platform);
        StartTitle(
            fmt::format("QZBaseRuntimeData: {{buildInformationData: {{platform: {}}}, baseInformationData: "
                        "{{killParentsLock: true}}, analyticsInformationData: {{stagioAnalyticsEnabled: true}}}}",
                        platform));
        ASSERT_TRUE(ShowsSoon(sample));
        tapIcon(2);
        const std::vector<std::string> opened{server.Address("/pages/store?app=com.kestova.farm")};
        EXPECT_EQ(Device::OpenedAddresses(), opened);
        // After the one icon that the last run left in the cache.
        EXPECT_EQ(Events("XP3_Shown").back(), R"({"NumberOfGames":"4"})");
        const std::string tap = R"({"GameID":"com.kestova.farm","TileID":"2","FeaturedStatus":"Update"})";
        // TileID counts from zero, so the third icon reports 2. With the gate switched off by the
        // settings, the tap and its success follow each other with the same parameters.
        EXPECT_EQ(Events("XP3_Tap"), std::vector{tap});
        EXPECT_EQ(Events("XP3_TapSuccess"), std::vector{tap});
        // Only the sheet has a tab to open, so only there is an opening reported.
        EXPECT_EQ(Events("XP3_OpenPanel").size(), Panel().Is<CP3GooglePanel>() ? 1u : 0u);

        Receive(ReplaceAll(Section({"com.test.a"}), server.Address("/pages/store"), "file:///etc/passwd"));
        ASSERT_TRUE(ShowsSoon({"com.test.a"}));
        tapIcon(0);
        // The success event marks that the gate was passed, not that a page opened: the count
        // rises to two while the list of opened addresses stays as it was.
        EXPECT_EQ(Events("XP3_TapSuccess").size(), 2u);
        EXPECT_EQ(Device::OpenedAddresses(), opened);
    }
}

TEST_F(CrossPromotion, PicturesAreCachedOnlyUnderTheirOwnName) {
    ScriptedHttp& http = ScriptedHttp::Install();
    http.Answer("icons.test", 200, server.Sample("pictures/apps/farm.png"));
    Launch();
    ASSERT_TRUE(RunUntil([] { return bool(Panel()); }));
    // Percent-encoded names: %2F is a slash, %2E a dot and %5C a backslash. Decoded, the first one
    // reads ../../../escaped.png.
    for (const char* name : {"..%2F..%2F..%2Fescaped.png", "%2E%2E", "a%5C..%5C..%5Cescaped.png"}) {
        const std::string address = fmt::format("https://icons.test/{}", name);
        QZCrossPromotion3::Instance().AnimateIn();
        Receive(ReplaceAll(Section({"com.test.a"}), Picture("com.test.a"), address));
        ASSERT_TRUE(ShowsSoon({"com.test.a"})) << name;
        // Empties the panel. The next round uses the same app id, so an icon left on display would
        // satisfy its wait at once.
        Receive("{}");
    }
    // Searches the whole folder of the run, so a file written outside the cache's own directory
    // but still below this folder is found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_FALSE(ContainsText(entry.path().filename().string(), "escaped")) << entry.path();
}

// The defaults describe a plain app: no feature and not premium.
CP3IconData App(std::string id, std::string featureType = "None", bool isPremiumApp = false) {
    return {.appBundleId = std::move(id), .featureType = std::move(featureType), .isPremiumApp = isPremiumApp};
}

std::vector<std::string> Ids(const std::vector<CP3IconData>& chosen) {
    std::vector<std::string> ids;
    ids.reserve(chosen.size());
    for (const CP3IconData& iconData : chosen) ids.push_back(iconData.appBundleId);
    return ids;
}

using IconChoice = EngineTest;

TEST_F(IconChoice, AnInstalledAppIsOfferedOnlyForAnUpdateAFreeSaleOrAlways) {
    Device::Profile().platform = DevicePlatform::Android;
    // Everything that starts with "on." is installed, apart from nothing in the list; the two
    // "off." entries are not.
    Device::Profile().installedApps =
        std::vector<std::string>{"on.none", "on.new", "on.update", "on.sale", "on.premium", "on.always", "on.empty"};
    const std::vector<CP3IconData> list{App("on.none"),
                                        App("on.new", "New"),
                                        App("on.update", "Update", true),
                                        App("on.sale", "Sale"),
                                        App("on.premium", "Sale", true),
                                        App("on.always", "AlwaysShow", true),
                                        App("on.empty", ""),
                                        App("off.premium", "Sale", true),
                                        App("off.none")};
    // Of the installed apps, the update stays although it is premium, the sale stays because it is
    // not, and AlwaysShow stays regardless. The plain, new, unnamed and premium-sale ones drop
    // out. Apps that are not installed are kept whatever their type.
    EXPECT_EQ(Ids(CP3DataUtils::GetIconDatasToProcess(list, 10, false)),
              (std::vector<std::string>{"on.update", "on.sale", "on.always", "off.premium", "off.none"}));
    // The limit cuts the filtered list from the front and keeps its order.
    EXPECT_EQ(Ids(CP3DataUtils::GetIconDatasToProcess(list, 2, false)),
              (std::vector<std::string>{"on.update", "on.sale"}));
}

TEST_F(IconChoice, ChanceChoosesOnlyAmongThePlainApps) {
    // Two featured apps among five plain ones; an empty feature type counts as plain, like "None".
    const std::vector<CP3IconData> list{App("plain1"), App("new", "New"),           App("plain2", ""),
                                        App("plain3"), App("always", "AlwaysShow"), App("plain4"),
                                        App("plain5")};
    std::set<std::vector<std::string>> outcomes;
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<std::string> chosen = Ids(CP3DataUtils::GetIconDatasToProcess(list, 4, true));
        ASSERT_EQ(chosen.size(), 4u);
        // The featured apps take the first places in list order, and chance fills the remaining
        // two from the plain ones.
        EXPECT_EQ(chosen[0], "new");
        EXPECT_EQ(chosen[1], "always");
        EXPECT_NE(chosen[2], chosen[3]);
        for (const std::string& plain : {chosen[2], chosen[3]}) EXPECT_TRUE(plain.starts_with("plain")) << plain;
        outcomes.insert(chosen);

        // With one place for two featured apps, either may get it, but a plain one may not.
        const std::vector<std::string> one = Ids(CP3DataUtils::GetIconDatasToProcess(list, 1, true));
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] == "new" || one[0] == "always") << one[0];
        outcomes.insert(one);
    }
    // The lists of one app give at most two different outcomes, so more than three in total needs
    // at least two different lists of four. Two places drawn from five apps allow 5 * 4 = 20
    // ordered pairs, so twenty equal draws by pure chance are practically ruled out.
    EXPECT_GT(outcomes.size(), 3u) << "the plain apps always come in one order";
}

using StoreAddress = EngineTest;

TEST_F(StoreAddress, TheAdvertisingIdentifierFillsOnlyItsOwnPlaceholder) {
    DeviceInformationData& device = QZBase::Instance()->RuntimeCoreData().deviceInformationData;
    device.advertisingIdentifier = "ID-1";
    const std::tuple<const char*, bool, const char*> cases[]{
        {"https://s.test/a?x=1&idfa=input_value", true, "https://s.test/a?x=1&idfa=ID-1"},
        {"https://s.test/a?x=1&idfa=input_value", false, "https://s.test/a?x=1&idfa=none"},
        {"https://s.test/a?&idfa=input_value&b&idfa=input_value", true, "https://s.test/a?&idfa=ID-1&b&idfa=ID-1"},
        {"https://s.test/a?&IDFA=Input_Value", true, "https://s.test/a?&IDFA=Input_Value"},
        {"https://s.test/a?&idfa=input_value&b", true, "https://s.test/a?&idfa=input_value&b"},
        {"", true, ""}};
    // The expected results spell out the rule: the placeholder is matched with its exact case and
    // has to end the address. If it does, earlier copies are filled in too; if something follows
    // it, as in the case ending in &b, the address stays untouched. A disabled identifier puts
    // "none" in its place.
    for (const auto& [address, isEnabled, opened] : cases) {
        device.advertisingIdentifierEnabled = isEnabled;
        EXPECT_EQ(CP3AnalyticsHelper::TryToAppendIDFA(address), opened) << address;
    }
}

} // namespace
