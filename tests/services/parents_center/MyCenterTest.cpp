/*
 * Runs the parents' center from the title's button through its overlay to the pages behind it,
 * both offline with packaged pages and against the sample backend. Most tests start the game anew,
 * open the center and then tap labels or press the back key, checking which layer is in front.
 * Other tests publish the events that modules and the backend would send, or call the news and
 * address helpers directly. Several depend on preferences or cached files that outlive a restart
 * within the same test.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/device/Device.h"
#include "engine/services/Preferences.h"
#include "engine/ui/UIControls.h"
#include "services/backend/cache/QZBaseCacher.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "services/parents_center/center/QZMyCenterPackagedPage.h"
#include "services/parents_center/center/QZMyCenterSupportSubService.h"
#include "services/parents_center/center/QZMyCenterUI.h"
#include "services/parents_center/center/about/AboutUsOverlay.h"
#include "services/parents_center/center/about/QZMyCenterAboutUsSubService.h"
#include "services/parents_center/center/news/NewsPageUI.h"
#include "services/parents_center/center/news/QZMyCenterNewsPage.h"
#include "shell/game/title/StartSceneBackButtonManager.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "support/BackendTest.h"
#include "support/ScriptedBrowser.h"
#include "support/ScriptedHttp.h"

namespace {

using Hub = QZBaseEventAggregator;
// With the parents' lock switched off, a tap leads straight to its target. Tests about the gate
// itself start with empty settings instead.
constexpr std::string_view NoGate = "QZBaseRuntimeData: {baseInformationData: {killParentsLock: true}}";

class Center : public BackendTest {
protected:
    static QZMyCenter& Module() { return QZMyCenter::Instance(); }
    static Ref<QZMyCenterUI> UI() { return Module().UI(); }

    /// Offline, as packaged, with these settings over it.
    void Start(std::string_view settings = NoGate, std::string_view locale = "en_US") {
        // The settings are placed before the restart and the locale between restart and launch, so
        // the launch already sees both. Calling this twice in a test makes a second run that still
        // has the preferences of the first.
        options.settings = Yaml::Parse(settings, "settings");
        Restart();
        Device::Profile().SetLocale(locale);
        Launch();
        Step(2);
        Module().ShowMyCenterInstantly();
        Step();
    }
    void TapOpenButton() { TapAt(Object::FindFirst<OpenCenterButton>()->Get<UIRect>()->ScreenRect().Center()); }
    void Open(std::string_view settings = NoGate) {
        Start(settings);
        TapOpenButton();
    }
    // Announces an entry the way a module would, with a bare object that carries the id as its
    // name.
    static void Offer(const std::string& id, int order) {
        Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(id, order, Object::Create(id), {});
    }
    // Reads the row from first to last, so comparing the result checks the order as well as the
    // content.
    static std::vector<std::string> SecondaryIds() {
        std::vector<std::string> ids;
        for (const auto& entry : UI()->SecondaryRow()->ServiceObjects()) ids.push_back(entry->ID);
        return ids;
    }
    static void SendSection(const std::string& json) { Hub::GetEvent<OnMyCenterDataReceivedEvent>().Publish(json); }
};

TEST_F(Center, BeforeItsLaunchTheGameCanAskForItAndNothingShows) {
    options.settings = Yaml::Parse(NoGate, "settings");
    Restart();
    // The restart was not followed by a launch, so both calls reach a center that has no interface
    // yet. The search below includes inactive objects, so a button made but hidden would be
    // noticed too.
    QZMyCenter::Instance().ShowMyCenter();
    QZMyCenter::Instance().TryOpenMyCenter();
    Step();
    EXPECT_FALSE(Object::FindFirst<OpenCenterButton>(Inactive::Include));
    EXPECT_FALSE(QZMyCenter::Instance().IsModuleOnScreen());
}

TEST_F(Center, AsPackagedAParentFindsAboutAndSupportWithThePagesOfTheGame) {
    Open();
    // The title asks whether to quit at a press of the back key that nothing else took.
    Make("StartSceneBackButtonManager: {}");
    // Lets the title react to the back key. A press that the center failed to take would then
    // raise the quit popup, which the end of the test rules out.
    StartSceneBackButtonManager::SetCanPopOut(true);
    EXPECT_TRUE(UI()->IsOverlayShown());
    EXPECT_TRUE(Shows("For parents"));
    EXPECT_EQ(SecondaryIds(), (std::vector<std::string>{"AboutUs", "QZGameSettings", "Support"}));

    TapLabel("About");
    // Opening an entry puts the overlay away, and closing that entry brings it back, as the steps
    // below show for About and for Support.
    EXPECT_FALSE(UI()->IsOverlayShown());
    EXPECT_TRUE(Shows("Terms of use"));
    EXPECT_FALSE(Shows("Write a review")) << "a link that leads nowhere is not offered";
    TapLabel("Terms of use");
    // Offline there is no address for the terms, so the page packaged with the game appears.
    EXPECT_EQ(QZMyCenterPackagedPage::Current()->Name(), QZMyCenterPackagedPage::TermsOfService);
    PressBackKey();
    EXPECT_FALSE(QZMyCenterPackagedPage::Current());
    EXPECT_TRUE(Module().AboutUs()->Overlay()->IsShown()) << "one press closes one layer";
    PressBackKey();
    EXPECT_FALSE(Module().AboutUs()->Overlay()->IsShown());
    EXPECT_TRUE(UI()->IsOverlayShown());

    TapLabel("Support");
    EXPECT_EQ(QZMyCenterPackagedPage::Current()->Name(), QZMyCenterPackagedPage::Support);
    EXPECT_TRUE(Shows("needs no internet connection"));
    EXPECT_FALSE(UI()->IsOverlayShown());
    PressBackKey();
    EXPECT_TRUE(UI()->IsOverlayShown());
    // Down and up within one frame, as a quick tap can come.
    Input::FeedKey(Key::Escape, true);
    Input::FeedKey(Key::Escape, false);
    Step(2);
    // The quick press closed the overlay and nothing more: the center has left the screen and the
    // title has not asked about quitting.
    EXPECT_FALSE(Module().IsModuleOnScreen());
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    EXPECT_TRUE(Device::OpenedAddresses().empty());
}

TEST_F(Center, MultiTouchIsOffOnlyWhileTheOverlayShowsAndAFailedGateTouchesNothing) {
    // Both earlier values are tried, because a center that simply switched multi-touch on when
    // closing would pass with one of them.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        Start();
        Input::SetMultiTouchEnabled(before);
        TapOpenButton();
        EXPECT_FALSE(Input::IsMultiTouchEnabled());
        TapAt(UI()->Self()->FindChild("Canvas/Overlay/Panel/Close")->Get<UIRect>()->ScreenRect().Center());
        EXPECT_FALSE(UI()->IsOverlayShown());
        EXPECT_EQ(Input::IsMultiTouchEnabled(), before);
    }

    std::vector<bool> notices;
    // Empty settings leave the parents' lock on, so the tap on the button meets the gate first.
    Start("{}");
    Hub::GetEvent<OnModuleOnScreenEvent>().Subscribe(this, [&](const std::string& key, bool isOnScreen) {
        if (key == QZBaseModuleKeys::QZMyCenter) notices.push_back(isOnScreen);
    });
    Input::SetMultiTouchEnabled(true);
    TapOpenButton();
    EXPECT_TRUE(Module().IsModuleOnScreen()) << "the gate is the center's";
    PressBackKey();
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    // The back key may already have closed the gate, so it is forced shut only if it is still
    // there.
    if (QZParentsLockManager::IsActiveAndVisible()) QZParentsLockManager::ForceClose();
    Step();
    EXPECT_FALSE(Module().IsModuleOnScreen());
    EXPECT_FALSE(UI()->IsOverlayShown());
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    ASSERT_FALSE(notices.empty());
    // The last notice has to be false, or listeners would go on believing that the center covers
    // the title.
    EXPECT_FALSE(notices.back());
}

TEST_F(Center, TheEntriesStandInTheMiddleAndAnEmptyRowTakesNoRoom) {
    Open();
    // One more frame before the rectangles are measured.
    Step();
    const Rect view = UI()->Self()->FindChild("Canvas/Overlay/Panel/Entries")->Get<UIRect>()->ScreenRect();
    const auto entries = UI()->SecondaryRow()->ServiceObjects();
    ASSERT_EQ(entries.size(), 3u);
    const float left = entries.front()->ObjectTransform->ScreenRect().min.x;
    const float right = entries.back()->ObjectTransform->ScreenRect().max.x;
    // The midpoint between the left edge of the first entry and the right edge of the last has to
    // match the middle of the view. With edges at 100 and 500, for example, the view's center
    // should be at 300, give or take 1.
    EXPECT_NEAR((left + right) / 2, view.Center().x, 1);
    // No primary service was offered, so the row is inactive.
    EXPECT_FALSE(UI()->PrimaryRow()->Self()->IsActiveSelf());
}

TEST_F(Center, EntriesKeepTheirOrderAndThePackagedOrderComesFirst) {
    Start();
    Offer("Late", 40);
    Offer("QZAnalyticsPrivacy", 99);
    Offer("Early", 5);
    // Early with 5 goes before the packaged entries and Late with 40 after them, whatever the
    // order in which they were offered.
    const std::vector<std::string> placed{"Early",   "AboutUs", "QZGameSettings",
                                          "Support", "Late",    "QZAnalyticsPrivacy"};
    EXPECT_EQ(SecondaryIds(), placed);

    // An id can be in the row once. The second offer is refused with this error, and the first
    // entry keeps its place, as the list after the removal shows.
    ExpectError("A service with the ID: Early already exists");
    Offer("Early", 1);
    Hub::GetEvent<OnPrimaryServiceInitialized>().Publish("Big", 90, Object::Create("Big"));
    // Primary services have a row of their own, so this one does not turn up among the secondary
    // ids.
    EXPECT_EQ(UI()->PrimaryRow()->ServiceObjects().at(0)->Order, 90);

    Hub::GetEvent<OnServiceRemovalRequested>().Publish("Late");
    // Removing an id that nobody offered has no effect.
    Hub::GetEvent<OnServiceRemovalRequested>().Publish("Nobody");
    EXPECT_EQ(SecondaryIds(),
              (std::vector<std::string>{"Early", "AboutUs", "QZGameSettings", "Support", "QZAnalyticsPrivacy"}));
    // After its removal the id is free again, and the new order counts: 7 puts it behind Early
    // with 5 and ahead of AboutUs.
    Offer("Late", 7);
    EXPECT_EQ(SecondaryIds().at(1), "Late");

    Module().UnloadMyCenter();
    Step();
    // Looks for inactive objects too, so an interface that was only hidden would fail here.
    EXPECT_FALSE(Object::FindFirst<QZMyCenterUI>(Inactive::Include));
    EXPECT_FALSE(Object::FindFirst<AboutUsOverlay>(Inactive::Include));
}

TEST_F(Center, TheSectionIsKeptAndWhatItLeavesOutOrNullsKeepsItsDefault) {
    Start();
    SendSection(R"({"cmsDataVersion": "7", "aboutData": {"appReviewURL": "https://store.test/app", "privacyURL": null},
                    "supportData": null, "newsPageData": {"newsPageList": []}})");
    EXPECT_EQ(QZBase::Instance()->RuntimeCoreData().myCenterInformationData.cmsDataVersion, "7");
    EXPECT_TRUE(ContainsText(Preferences::GetText("QZMyCenterAboutUsSubService"), "https://store.test/app"));
    // The section had null for the support data, so what is stored is the default, an empty
    // address.
    EXPECT_EQ(Preferences::GetText("QZMyCenterSupportSubService"), R"({"supportURL":""})");

    // A number where text belongs makes the whole section fail. The version stays 7 although the 8
    // in it was readable.
    ExpectError("Failed to parse Backend data.");
    SendSection(R"({"cmsDataVersion": "8", "aboutData": {"appReviewURL": 5}})");
    EXPECT_EQ(QZBase::Instance()->RuntimeCoreData().myCenterInformationData.cmsDataVersion, "7");

    // The next run without a backend offers the kept links.
    Start();
    TapOpenButton();
    TapLabel("About");
    // The entry is offered because the review address was stored by the previous run; this run has
    // received no section.
    EXPECT_TRUE(Shows("Write a review"));
    TapLabel("Write a review");
    EXPECT_EQ(Device::OpenedAddresses(), (std::vector<std::string>{"https://store.test/app"}));
}

TEST_F(Center, OnlyWebAndStoreAddressesAreOpenedForAReview) {
    Start();
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x"})
        AboutUsAppReviewHelper::TryOpenAppPageInStore(address, "");
    ExpectError("AppReviewURL is null");
    // A blank address counts as missing, so the call reports an error and returns false.
    EXPECT_FALSE(AboutUsAppReviewHelper::TryOpenAppPageInStore(" ", ""));
    // Of the addresses tried, only the one with the store's own scheme got through.
    EXPECT_EQ(Device::OpenedAddresses(), (std::vector<std::string>{"market://details?id=x"}));
}

TEST_F(Center, ThePrivacyLinkFollowsTheRegionAndTheLanguage) {
    Start(NoGate, "zh_CN");
    TapOpenButton();
    TapLabel("关于");
    TapLabel("隐私设置");
    // In this region the privacy entry opens the settings overlay on top of About, and the back
    // key takes away only that layer.
    EXPECT_TRUE(Module().AboutUs()->Overlay()->ChinaSettings()->IsShowing());
    PressBackKey();
    EXPECT_FALSE(Module().AboutUs()->Overlay()->ChinaSettings()->IsShowing());
    EXPECT_TRUE(Module().AboutUs()->Overlay()->IsShown());

    QZBase::Instance()->RuntimeCoreData().gameInformationData.region = QZBaseRegion::Global;
    // About is closed and opened again after the change of region, and then offers the policy page
    // under a different label.
    PressBackKey();
    TapLabel("关于");
    TapLabel("隐私策略");
    EXPECT_EQ(QZMyCenterPackagedPage::Current()->Name(), QZMyCenterPackagedPage::PrivacyPolicy);
}

TEST_F(Center, OverThePrivacySettingsTheBackKeyClosesWhatIsInFront) {
    Open();
    TapLabel("About");
    // Offline the region is unknown, which gets the settings of China.
    TapLabel("Privacy policy");
    const Ref<ChinaPrivacyPolicySettingsOverlay> settings = Module().AboutUs()->Overlay()->ChinaSettings();
    ASSERT_TRUE(settings->IsShowing());
    // The paths start at the settings overlay, so the tests below tell its buttons apart from
    // those of the layers beneath.
    const auto tap = [&](std::string_view path) {
        TapAt(settings->Self()->FindChild(path)->Get<UIRect>()->ScreenRect().Center());
    };
    // Each panel covers the one that it opens over: one dim and one close button are on the screen.
    const auto showsOneDimAndOneCloseButton = [&] {
        int dims = 0, closeButtons = 0;
        for (const Ref<UIRect>& rect : Module().AboutUs()->Overlay()->GetAllInChildren<UIRect>()) {
            // Each comparison yields 0 or 1, which makes the sums plain counts.
            dims += rect->Self()->Name() == "Dim";
            closeButtons += rect->Self()->Name() == "Close";
        }
        return dims == 1 && closeButtons == 1;
    };
    EXPECT_TRUE(showsOneDimAndOneCloseButton());
    tap("Panel/Buttons/PrivacyPolicy");
    EXPECT_EQ(QZMyCenterPackagedPage::Current()->Name(), QZMyCenterPackagedPage::PrivacyPolicy);
    // The policy page lies over the settings, so the first press closes the page and leaves them
    // open.
    PressBackKey();
    EXPECT_FALSE(QZMyCenterPackagedPage::Current());
    EXPECT_TRUE(settings->IsShowing());

    tap("Panel/Buttons/OptOut");
    EXPECT_TRUE(showsOneDimAndOneCloseButton());
    tap("OptOutPanel/Panel/OptOut");
    EXPECT_TRUE(Shows("Consent withdrawn"));
    EXPECT_TRUE(showsOneDimAndOneCloseButton());
    // One press takes away the message and leads back to the first settings panel, whose opt-out
    // button is tapped again below.
    PressBackKey();
    EXPECT_TRUE(showsOneDimAndOneCloseButton());
    EXPECT_FALSE(Shows("Consent withdrawn"));
    EXPECT_TRUE(settings->IsShowing());
    tap("Panel/Buttons/OptOut");
    // Here the opt-out panel was opened but not confirmed. The first press closes it and the
    // second closes the settings, with About still open behind them.
    PressBackKey();
    EXPECT_TRUE(settings->IsShowing());
    PressBackKey();
    EXPECT_FALSE(settings->IsShowing());
    EXPECT_TRUE(Module().AboutUs()->Overlay()->IsShown());

    TapLabel("Privacy policy");
    // Leaves the settings with the opt-out panel opened, so the next visit would show its text if
    // the panel kept its state.
    tap("Panel/Buttons/OptOut");
    tap("Panel/Close");
    TapLabel("Privacy policy");
    EXPECT_FALSE(Shows("nothing to withdraw")) << "the settings open as they were first";
}

TEST_F(Center, TheVersionNoteListsTheEnabledModulesByShortNames) {
    // The prefix QZ is dropped in these names. The rest is shortened differently per module:
    // MyCenter to its capitals, Analytics to three letters, Crosspromotion3 to a letter and its
    // digit.
    EXPECT_EQ(AboutUsVersionInfoPopup::GetModuleIdentifier("QZMyCenter"), "MC");
    EXPECT_EQ(AboutUsVersionInfoPopup::GetModuleIdentifier("QZAnalytics"), "Ana");
    EXPECT_EQ(AboutUsVersionInfoPopup::GetModuleIdentifier("QZCrosspromotion3"), "C3");
    Start();
    const auto popup = Module().AboutUs()->Overlay()->VersionPopup();
    // Builds the text from the runtime data directly, without opening the popup.
    popup->ApplyRuntimeDataModulesInfoPopup();
    EXPECT_TRUE(ContainsText(popup->Content(), "MC - 1.0.0 <size=45><color=#A2A2A2>| -----</color></size>"));
    EXPECT_FALSE(ContainsText(popup->Content(), "WC - ")) << "WeChat is not enabled";
}

// The news button

QZMyCenterNewsPageData NewsOf(int count) {
    // The index appears in both addresses, so items can be told apart; a count of 0 gives an empty
    // list.
    QZMyCenterNewsPageData data;
    for (int index = 0; index < count; ++index)
        data.newsPageList.push_back({.websiteUrl = fmt::format("https://news.test/{}", index),
                                     .iconUrl = fmt::format("https://news.test/{}.png", index)});
    return data;
}

TEST_F(Center, EachSectionShowsTheNextItemAndACounterOutOfRangeStartsAgain) {
    Start();
    ScriptedHttp::Install();
    std::vector<int> shown;
    for (int run = 0; run < 4; ++run) {
        // A fresh manager per round has no memory of its own, so the progress from 0 to 2 can come
        // only from the stored preference. After the third item the stored 3 is past the end of
        // the list, and the fourth round starts at 0.
        NewsPageDataManager manager;
        manager.ApplyBackendData(NewsOf(3));
        shown.push_back(manager.CurrentIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{5, 0}, {-3, 0}, {1, 1}}) {
        Preferences::SetInt(NewsPageDataManager::NewsPageOrderIndexKey, stored);
        NewsPageDataManager manager;
        manager.ApplyBackendData(NewsOf(2));
        EXPECT_EQ(manager.CurrentIndex(), expected) << stored;
        // What is stored is the index for the next time, not yet wrapped. A stored 1 shows item 1
        // of two and leaves 2, which the next reading would treat as out of range.
        EXPECT_EQ(Preferences::GetInt(NewsPageDataManager::NewsPageOrderIndexKey), expected + 1);
    }
}

TEST_F(Center, AFileNameFromAnAddressStaysInTheCache) {
    // The name is what follows the last slash, or the whole text if there is none.
    EXPECT_EQ(NewsPageDataRequestProcessor::GetFileName("https://news.test/a/b.png"), "b.png");
    EXPECT_EQ(NewsPageDataRequestProcessor::GetFileName("b.png"), "b.png");
    Start();
    ScriptedHttp& http = ScriptedHttp::Install();
    http.Answer("news.test", 200, "bytes");
    QZMyCenterNewsPageData data = NewsOf(1);
    // The last part has no plain slash, so it is one single name as it stands; decoded it would
    // read ../../escaped.
    data.newsPageList[0].iconUrl = "https://news.test/%2e%2e%2f%2e%2e%2fescaped";
    NewsPageDataManager manager;
    manager.ApplyBackendData(data);
    Run(1);
    // The picture is requested once, but its bytes are stored neither under the decoded path nor
    // under the encoded name.
    EXPECT_EQ(http.Count(), 1);
    EXPECT_FALSE(std::filesystem::exists(QZBaseCacher::GetCacheRootPath().parent_path() / "escaped"));
    EXPECT_FALSE(QZBaseCacher::Instance()->IsCached("QZMyCenter", "%2e%2e%2f%2e%2e%2fescaped"));
}

TEST_F(Center, ALinkFromAPageOpensOnlyAWebAddress) {
    using View = NewsPageWebView;
    // The address after Url= keeps its own question mark and query. The second form shows that an
    // encoded address is decoded.
    EXPECT_EQ(View::LinkOf("oddmere://NewsPageLinkTap?TileID=3&Url=https://shop.test/a?b=1"),
              "https://shop.test/a?b=1");
    EXPECT_EQ(View::LinkOf("oddmere://NewsPageLinkTap?Url=https%3A%2F%2Fshop.test%2F"), "https://shop.test/");
    // No address, two schemes that are not for the web, and an empty value: each gives no link.
    for (const char* raw : {"oddmere://NewsPageLinkTap?TileID=3", "oddmere://NewsPageLinkTap?Url=javascript:alert(1)",
                            "oddmere://NewsPageLinkTap?Url=file:///etc/passwd", "oddmere://NewsPageLinkTap?Url="})
        EXPECT_EQ(View::LinkOf(raw), std::nullopt) << raw;
}

TEST_F(Center, ANewsItemWhosePageDoesNotOpenFreesTheTitle) {
    Start();
    ScriptedHttp& http = ScriptedHttp::Install();
    http.Answer("news.test", 200, server.Sample("pictures/news-sea.png"));
    QZMyCenterNewsPageData data = NewsOf(1);
    // A blank page address cannot be opened. With the lock off for this item, the tap gets that
    // far without a gate.
    data.newsPageList[0].websiteUrl = " ";
    data.newsPageList[0].parentsLockOnEnter = false;
    data.newsPageList[0].hideAfterVisit = true;
    // A sticker without its picture is left out.
    data.newsPageList[0].stickerEnable = true;
    ExpectError("Sticker Icon URL is null");
    ExpectError("no sticker icon is set");
    Module().NewsPage()->ApplyBackendData(data);
    Module().ShowMyCenterInstantly();
    Run(1.5f);
    const Ref<NewsPageUI> news = Module().NewsPage()->UI();
    ASSERT_TRUE(news->IsShowing());
    // The item asked for a sticker but named no picture, so the sticker stays inactive while the
    // news button itself shows.
    EXPECT_FALSE(news->Self()->FindChild("Canvas/SafeArea/Container/Sticker")->IsActiveSelf());
    TapAt(news->GetInChildren<UIButton>()->GetRect()->ScreenRect().Center());
    // A page that failed to open must not keep the title covered.
    EXPECT_FALSE(Module().IsModuleOnScreen());
    EXPECT_FALSE(news->IsShowing()) << "seen once";
    Module().ShowMyCenterInstantly();
    // The visit counts although the page did not open, so showing the center again does not bring
    // the item back.
    EXPECT_FALSE(news->IsShowing());
}

// Against the sample backend

TEST_F(Center, TheBackendsNewsRotatesWithCachedPicturesAndOpensItsPage) {
    Connect(NoGate);
    ScriptedBrowser& browser = ScriptedBrowser::Install();
    Launch();
    // The parts are checked from the outside in, because the page, its interface and the icon come
    // into being one after another during the launch.
    ASSERT_TRUE(RunUntil([] {
        return Module().NewsPage() && Module().NewsPage()->UI() && Module().NewsPage()->UI()->HasNewsPageIcon();
    }));
    Module().ShowMyCenterInstantly();
    Step();
    EXPECT_TRUE(Shows("A day at the sea"));
    EXPECT_EQ(server.Requests("/pictures/news-sea.png").size(), 1u);
    EXPECT_EQ(server.Requests("/pictures/sticker-new.png").size(), 1u);

    TapAt(Module().NewsPage()->UI()->GetInChildren<UIButton>()->GetRect()->ScreenRect().Center());
    Step(4);
    // The web page belongs to the center, which therefore stays on the screen while it is open.
    EXPECT_TRUE(Module().IsModuleOnScreen());
    EXPECT_EQ(browser.Received(BrowserCommand::Kind::Load).back(), server.Address("/pages/news"));
    // A link tapped in the page goes to the device's browser, and the page stays open until the
    // home message closes it.
    browser.SendMessage("oddmere://NewsPageLinkTap?TileID=7&Url=" + server.Address("/pages/store"));
    browser.SendMessage("oddmere://home");
    Step(4);
    EXPECT_FALSE(Module().IsModuleOnScreen());
    EXPECT_EQ(Device::OpenedAddresses(), (std::vector<std::string>{server.Address("/pages/store")}));

    // Two more runs: the sample list has two items, so the counter moves on to the second and then
    // back to the first.
    for (const char* second : {"A party in the cafe", "A day at the sea"}) {
        Connect(NoGate);
        Launch();
        ASSERT_TRUE(RunUntil([] {
            return Module().NewsPage() && Module().NewsPage()->UI() && Module().NewsPage()->UI()->HasNewsPageIcon();
        }));
        Module().ShowMyCenterInstantly();
        Step();
        EXPECT_TRUE(Shows(second));
    }
    EXPECT_EQ(server.Requests("/pictures/news-sea.png").size(), 1u) << "the second time from the cache";
}

TEST_F(Center, SupportOpensTheBackendsSiteAndTheOverlayWaitsForIt) {
    Connect(NoGate);
    ScriptedBrowser& browser = ScriptedBrowser::Install();
    Launch();
    // Waits for the address from the backend, because without it the entry would open the packaged
    // support page.
    ASSERT_TRUE(RunUntil([] { return Module().Support() && !Module().Support()->SupportData().supportURL.empty(); }));
    Module().ShowMyCenterInstantly();
    Step();
    TapOpenButton();
    TapLabel("Support");
    Step(4);
    EXPECT_EQ(browser.Received(BrowserCommand::Kind::Load).back(), server.Address("/pages/support"));
    // The overlay steps aside for the site, but the module still counts as on the screen. The home
    // message closes the site and brings the overlay back.
    EXPECT_FALSE(UI()->IsOverlayShown());
    EXPECT_TRUE(Module().IsModuleOnScreen());
    browser.SendMessage("oddmere://home");
    Step(4);
    EXPECT_TRUE(UI()->IsOverlayShown());
}

} // namespace
