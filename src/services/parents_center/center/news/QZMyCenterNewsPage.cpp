/*
 * Runs the news button on the title and the visit it leads to. Backend data and Launch may come in
 * either order: pictures that arrive before the button exists are only noted, and Launch asks for
 * them again. A tap takes the screen, passes the parents' lock if the item wants it, and opens the
 * item's address in a web view. Each way out of a visit, be it a failed lock, a page that did not
 * open or a closed web view, ends in LeaveScreen. Messages from the pages are handled apart, by
 * NewsPageWebView.
 */
#include "services/parents_center/center/news/QZMyCenterNewsPage.h"

#include "engine/device/Device.h"
#include "engine/services/Url.h"
#include "services/analytics/QZAnalytics.h"
#include "services/backend/device/QZBaseVersionChecker.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/news/NewsPageUI.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr std::string_view NewsPageUIName = "NewsPageUI";

} // namespace

// Messages of the pages

void NewsPageWebView::ToggleNewsPageWebViewEventSubscription(bool subscribe) {
    // The event is shared by the web views and outlives this object, so the subscription has to be
    // removed before the object goes, as Dispose does.
    auto& messages = QZBaseWebView::OnWebViewMessageReceived();
    if (subscribe)
        messages.Bind(this, &NewsPageWebView::OnNewsPageWebViewMessageReceived);
    else
        messages.Remove(this, &NewsPageWebView::OnNewsPageWebViewMessageReceived);
}

// Takes everything after the key up to the message's end, so the link has to come last in it. The
// link is tried as it stands first, so that escapes belonging to a plain address are kept. One
// whose "://" was sent as "%3A%2F%2F" is found on the second try.
std::optional<std::string> NewsPageWebView::LinkOf(const std::string& rawMessage) {
    const size_t start = rawMessage.find(WebViewURLMessageDicKey);
    if (start == std::string::npos) return {};
    const std::string link(Trim(std::string_view(rawMessage).substr(start + WebViewURLMessageDicKey.size())));
    // A page may send the address escaped, as a value of its message.
    for (const std::string& candidate : {link, Url::Unescape(link)})
        if (Url::Parse(candidate).IsWeb()) return candidate;
    return {};
}

void NewsPageWebView::OnNewsPageWebViewMessageReceived(const std::string& raw, const std::string& path,
                                                       const std::map<std::string, std::string>& args) {
    if (path == WebViewVideoTapPath) {
        NewsPageAnalytics::SendNewsPageWebViewVideoTapEvent(args);
    } else if (path == WebViewLinkTapPath) {
        const std::optional<std::string> link = LinkOf(raw);
        // A tap without a web address opens nothing and is not reported either.
        if (!link) return;
        Device::OpenAddress(*link);
        NewsPageAnalytics::SendNewsPageWebViewLinkTapEvent(args);
    }
}

// The news page

bool QZMyCenterNewsPage::IsNewsPageEnabled() {
    // The version matters on iOS alone; other platforms have the news page at any version.
    return !Device::IsIOS() || QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan("10");
}

QZMyCenterNewsPage::QZMyCenterNewsPage() {
    // Bound from the start, not in Launch, so that pictures arriving before the launch are noted
    // in newsPageDataLoaded.
    dataManager.OnNewsPageIconAndStickerIconLoaded.Bind(this, &QZMyCenterNewsPage::HandleOnIconsLoaded);
    dataManager.Initialize();
}

QZMyCenterNewsPage::~QZMyCenterNewsPage() {
    Dispose();
}

void QZMyCenterNewsPage::Launch() {
    if (!IsNewsPageEnabled() || isLaunched) return;
    isLaunched = true;
    newsPageUI = Template::Get(NewsPageUIName).Instantiate<NewsPageUI>();
    newsPageUI->OnNewsPageEnter.Bind(this, &QZMyCenterNewsPage::HandleOnNewsPageEnter);
    newsPageUI->Initialize();
    newsPageWebView = std::make_unique<NewsPageWebView>();
    newsPageWebView->ToggleNewsPageWebViewEventSubscription(true);
    // Comes last because the pictures come back through HandleOnIconsLoaded, which ignores them
    // unless isLaunched is set and the button exists.
    if (newsPageDataLoaded) dataManager.LoadNewsPageIconAndStickerIconFromCache();
}

void QZMyCenterNewsPage::ApplyBackendData(const QZMyCenterNewsPageData& newsPageData) {
    dataManager.ApplyBackendData(newsPageData);
    if (!Trim(dataManager.GetNewsPageWebsiteUrl()).empty())
        QZBaseWebView::OnWebViewClosed().Bind(this, &QZMyCenterNewsPage::HandleOnWebViewClosed);
}

void QZMyCenterNewsPage::HandleOnIconsLoaded(const std::string& newsIcon,
                                             const NewsPageDataRequestProcessor::Bytes& stickerIcon) {
    // Set before the early return, as this is how Launch learns that there are pictures to ask
    // for.
    newsPageDataLoaded = true;
    if (!isLaunched || !newsPageUI) return;
    newsPageUI->SetNewsPageButtonIcon(newsIcon);
    newsPageUI->SetStickerIcon(stickerIcon);
    // Follows SetStickerIcon, because SetUpUI shows the sticker only if its bytes are there.
    newsPageUI->SetUpUI(dataManager.GetNewsPageStickerStatus(), dataManager.GetNewsPageStickerTitle(),
                        dataManager.GetNewsPageSpeechBubbleText());
    if (newsPageUI->IsWaitingToShow()) newsPageUI->TryShowNewsPageUI(false);
}

// Showing the button

void QZMyCenterNewsPage::AnimateInNewsPage() {
    // After a visit to an item that hides afterwards, the flag blocks both ways of showing. Hiding
    // does not look at it, so a hide request still goes through.
    if (isLaunched && !hasBeenVisitedAndShouldHide) TryShowNewsPage(false);
}

void QZMyCenterNewsPage::AnimateInNewsPageInstantly() {
    if (isLaunched && !hasBeenVisitedAndShouldHide) TryShowNewsPage(true);
}

void QZMyCenterNewsPage::AnimateOutNewsPage() {
    if (isLaunched) TryHideNewsPage(false);
}

void QZMyCenterNewsPage::AnimateOutNewsPageInstantly() {
    if (isLaunched) TryHideNewsPage(true);
}

void QZMyCenterNewsPage::TryShowNewsPage(bool instantly) {
    if (newsPageUI) newsPageUI->TryShowNewsPageUI(instantly);
}

void QZMyCenterNewsPage::TryHideNewsPage(bool instantly) {
    if (newsPageUI) newsPageUI->TryHideNewsPageUI(instantly);
}

void QZMyCenterNewsPage::ReturnToForeground() {
    if (newsPageUI) newsPageUI->ReturnToForeground();
}

void QZMyCenterNewsPage::SendToBackground() {
    if (newsPageUI) newsPageUI->SendToBackground();
}

// A visit

void QZMyCenterNewsPage::HandleOnNewsPageEnter() {
    // A tap while something else has the screen starts no visit.
    if (QZBase::IsOnScreen()) return;
    // Set and told before the lock or the page opens, since either can end in LeaveScreen before
    // this method returns. Set afterwards, it would mark the screen as taken with no visit left to
    // free it.
    isOnScreen = true;
    OnUIToggled.Raise();
    if (!dataManager.GetNewsPageParentsLockOnEnter()) return OpenPage();
    // The gate may answer before this returns.
    QZParentsLockManager::Show({this, &QZMyCenterNewsPage::HandleOnParentsLockOutcome},
                               QZMyCenterAccessPoints::NewsPage);
}

void QZMyCenterNewsPage::HandleOnParentsLockOutcome(bool isPassed) {
    if (isPassed)
        OpenPage();
    else
        LeaveScreen();
}

void QZMyCenterNewsPage::OpenPage() {
    // Goes by the attempt: the button is hidden before the address is tried, even if no page opens
    // then.
    if (dataManager.NewsPageShouldHideAfterVisit()) {
        hasBeenVisitedAndShouldHide = true;
        TryHideNewsPage(true);
    }
    const std::string url(Trim(dataManager.GetNewsPageWebsiteUrl()));
    currentWebViewId = url.empty() ? QZBaseWebView::NoWebViewID : QZBaseWebView::OpenWebView(url);
    // Where no page opened in the app, whether it went to the browser or nowhere, the title is free again.
    if (currentWebViewId == QZBaseWebView::NoWebViewID) LeaveScreen();
}

void QZMyCenterNewsPage::HandleOnWebViewClosed(int webViewId) {
    // Closings of other web views arrive here too. If the visit opened view 7, the closing of view
    // 4 is ignored and that of 7 frees the screen. The isOnScreen check keeps a visit that is
    // already over from being told twice.
    if (webViewId == currentWebViewId && isOnScreen) LeaveScreen();
}

void QZMyCenterNewsPage::LeaveScreen() {
    // Cleared before the event, so that listeners who ask during it see the screen as free.
    isOnScreen = false;
    OnUIToggled.Raise();
}

void QZMyCenterNewsPage::Dispose() {
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    if (!isLaunched) return;
    QZBaseWebView::OnWebViewClosed().Remove(this, &QZMyCenterNewsPage::HandleOnWebViewClosed);
    // Has to come before the reset, while there is still an object to unsubscribe.
    if (newsPageWebView) newsPageWebView->ToggleNewsPageWebViewEventSubscription(false);
    newsPageWebView.reset();
    if (newsPageUI) {
        newsPageUI->OnNewsPageEnter.RemoveAll(this);
        newsPageUI->Dispose();
        newsPageUI->Self()->SetActive(false);
        newsPageUI->Self()->Destroy();
    }
    newsPageUI = {};
    // Allows another Launch. newsPageDataLoaded is kept, so a new button gets the pictures already
    // in memory.
    isLaunched = false;
}

// Analytics

namespace {

// Both services get each of the four news events below.
constexpr AnalyticsService NewsServices = AnalyticsService::SensorsData | AnalyticsService::StagioAnalytics;

// Passes on the tile's ID alone out of the page's arguments. If the page sent none, the parameter
// still goes out, with an empty value.
QZAnalyticsParameters TileOf(const std::map<std::string, std::string>& args) {
    const auto tile = args.find(NewsPageAnalytics::NewsPage_WebView_TileID_ParameterID);
    return {{NewsPageAnalytics::NewsPage_WebView_TileID_ParameterID, tile == args.end() ? "" : tile->second}};
}

} // namespace

void NewsPageAnalytics::SendNewsPageEnterEvent() {
    QZAnalytics::Report(NewsServices, NewsPage_Enter_EventName);
}

void NewsPageAnalytics::SendNewsPopupCloseEvent() {
    QZAnalytics::Report(NewsServices, NewsPopup_Close_EventName);
}

void NewsPageAnalytics::SendNewsPageWebViewVideoTapEvent(const std::map<std::string, std::string>& args) {
    QZAnalytics::Report(NewsServices, NewsPage_VideoTap_EventName, TileOf(args));
}

void NewsPageAnalytics::SendNewsPageWebViewLinkTapEvent(const std::map<std::string, std::string>& args) {
    QZAnalytics::Report(NewsServices, NewsPage_LinkTap_EventName, TileOf(args));
}
