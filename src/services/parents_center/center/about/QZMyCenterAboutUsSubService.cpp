/*
 * Connects the About page to the parents' center and decides where its links lead. Launch builds
 * the page for the current orientation, subscribes to its events, offers the entry's button and
 * reads the links kept from an earlier run; ApplyBackendData replaces those links and keeps the
 * new ones. A tap on the entry opens the page, and the page's hidden event closes the service
 * again, with isShowing pairing the two. Most links end in OpenPage, which picks the web view, a
 * packaged page or nothing, and holds the page's back key off meanwhile.
 */
#include "services/parents_center/center/about/QZMyCenterAboutUsSubService.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "engine/services/Url.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/QZMyCenterPackagedPage.h"
#include "services/parents_center/center/QZMyCenterUI.h"
#include "services/parents_center/center/about/AboutUsOverlay.h"
#include "shell/framework/QZBase.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

using Hub = QZBaseEventAggregator;
using Service = QZMyCenterAboutUsSubService;

constexpr ModuleLog logger = QZMyCenterLogger(Service::ClassName);
constexpr ModuleLog reviewLogger = QZMyCenterLogger(AboutUsAppReviewHelper::CLASS_NAME);

// The test for addresses that go into the web view. The review link is judged by
// Device::MayOpenAddress instead, because it may be a store address.
bool IsWebAddress(const std::string& url) {
    return Url::Parse(Trim(url)).IsWeb();
}

} // namespace

// The review

bool AboutUsAppReviewHelper::TryOpenAppPageInStore(const std::string& appReviewURL,
                                                   const std::string& platformAppStorePackageName) {
    if (Trim(appReviewURL).empty()) {
        reviewLogger.Error("AppReviewURL is null, please check the backend data!");
        return false;
    }
    if (!Device::MayOpenAddress(appReviewURL)) {
        reviewLogger.Warning("Not opening the review page \"{}\": it is no web or store address.", appReviewURL);
        return false;
    }
    // A package name in the backend data selects the store helper; without one the address goes
    // straight to the device.
    if (!platformAppStorePackageName.empty())
        return TryOpenAppPageInAndroidAppStore(appReviewURL, platformAppStorePackageName);
    return Device::OpenAddress(appReviewURL);
}

bool AboutUsAppReviewHelper::TryOpenAppPageInAndroidAppStore(const std::string& appReviewURL,
                                                             const std::string& platformAppStorePackageName) {
    const Plugin helper(AboutAppReviewHelperJavaClassName);
    const PluginResult result =
        helper.Call(TryOpenAppPageInStoreMethodName, {appReviewURL, platformAppStorePackageName});
    // Where no store's helper answers, as on a desktop, the page opens as any other.
    return result.isScripted ? result.BoolOr(false) : Device::OpenAddress(appReviewURL);
}

// The entry

QZMyCenterAboutUsSubService::QZMyCenterAboutUsSubService() = default;

QZMyCenterAboutUsSubService::~QZMyCenterAboutUsSubService() {
    // The page is kept across scenes, so it does not go with one and has to be destroyed here.
    // After HandleOnAllServicesDisabled the reference is empty and there is nothing left to do.
    if (aboutUsOverlay) aboutUsOverlay->Self()->Destroy();
}

void QZMyCenterAboutUsSubService::Launch() {
    const bool isLandscape = QZBaseOrientationController::Instance().IsLandscape();
    aboutUsOverlay =
        Template::Get(isLandscape ? UIObjectLandscapeName : UIObjectPortraitName).Instantiate<AboutUsOverlay>();
    // Must come before the subscriptions and the indicator: it raises the hidden event once while
    // setting up, and it finds the popup whose paw the indicator colours.
    aboutUsOverlay->Initialize();
    aboutUsOverlay->OnBrandIntroductionButtonPressed.Add(this, &Service::HandleOnBrandIntroduction);
    aboutUsOverlay->OnWriteReviewButtonPressed.Add(this, &Service::HandleOnWriteReview);
    aboutUsOverlay->OnPrivacyPolicyButtonPressed.Add(this, &Service::HandleOnPrivacyPolicy);
    aboutUsOverlay->OnNewsLetterButtonPressed.Add(this, &Service::HandleOnNewsletter);
    aboutUsOverlay->OnBtnTermOfServicePressed.Add(this, &Service::HandleOnTermOfService);
    aboutUsOverlay->OnBtnHowToDeleteAccountPressed.Add(this, &Service::HandleOnHowToDeleteAccount);
    aboutUsOverlay->OnOverlayHidden.Add(this, &Service::HandleOnOverlayHidden);
    aboutUsOverlay->ChinaSettings()->Setup();
    aboutUsOverlay->SetAppIconImage(QZBase::Instance()->RuntimeCoreData().myCenterInformationData.appIconPath);
    // The backend's data may arrive before Launch. ApplyBackendData then finds no page and only
    // sets the flag, and the colour is caught up here.
    if (backendDataReceived) aboutUsOverlay->SetBackendDataIndicatorStateToReceived();
    aboutButtonContent = Template::Get(AboutUsButtonContentName).Instantiate();

    Hub::GetEvent<OnAllServicesDisabled>().Subscribe(this, &Service::HandleOnAllServicesDisabled);
    // The button may be offered before the kept links are read below, since the handlers look at
    // aboutData only when something is tapped.
    Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), aboutButtonContent,
                                                           {this, &Service::HandleOnAboutButton});

    const std::string cached = Preferences::GetText(ClassName);
    // With nothing kept, aboutData stays as it is. If ApplyBackendData came first, what is kept is
    // already its data, so reading it back does not bring older links in.
    if (Trim(cached).empty()) return;
    try {
        // The assignment happens only once the whole text has been read, so a failure leaves the
        // previous links untouched.
        aboutData = Json::Read<QZMyCenterAboutData>(cached);
    } catch (const std::exception& exception) {
        logger.Warning("The kept links cannot be read: {}", exception.what());
    }
}

void QZMyCenterAboutUsSubService::ApplyBackendData(const QZMyCenterAboutData& data) {
    aboutData = data;
    backendDataReceived = true;
    if (aboutUsOverlay) aboutUsOverlay->SetBackendDataIndicatorStateToReceived();
    // Written under the same key that Launch reads; the links are then there at the next start,
    // before the backend answers.
    Preferences::SetText(ClassName, Json::WriteValue(aboutData));
    Preferences::Save();
}

void QZMyCenterAboutUsSubService::HandleOnAboutButton() {
    // A second run while the page is open would publish another opening and spoil the saved touch
    // state. If multi-touch was on, the first run saves true and turns it off; a second would save
    // false, and closing would leave it off.
    if (isShowing) return;
    // Decided at each opening from the links held at that moment. Terms and privacy are not in the
    // list, because they have packaged pages to fall back on.
    aboutUsOverlay->ToggleLinkButtons(IsWebAddress(aboutData.brandIntroductionURL),
                                      Device::MayOpenAddress(aboutData.appReviewURL),
                                      IsWebAddress(aboutData.newsletterURL));
    aboutUsOverlay->Show();
    isShowing = true;
    Hub::GetEvent<OnServiceOpened>().Publish(ServiceName());
    multiTouchStateWhenOpened = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
}

void QZMyCenterAboutUsSubService::HandleOnOverlayHidden() {
    // Reads and clears the flag in one step, so a hide without an opening before it publishes no
    // closing and leaves multi-touch alone.
    if (!std::exchange(isShowing, false)) return;
    // The exchange also empties the saved state, so one opening's value is put back once and
    // cannot be used again for a later one.
    if (multiTouchStateWhenOpened) Input::SetMultiTouchEnabled(*std::exchange(multiTouchStateWhenOpened, {}));
    Hub::GetEvent<OnServiceClosed>().Publish(ServiceName());
}

void QZMyCenterAboutUsSubService::HandleOnAllServicesDisabled() {
    Hub::GetEvent<OnAllServicesDisabled>().Unsubscribe(this, &Service::HandleOnAllServicesDisabled);
    aboutButtonContent = {};
    if (!aboutUsOverlay) return;
    aboutUsOverlay->OnBrandIntroductionButtonPressed.RemoveAll(this);
    aboutUsOverlay->OnWriteReviewButtonPressed.RemoveAll(this);
    aboutUsOverlay->OnPrivacyPolicyButtonPressed.RemoveAll(this);
    aboutUsOverlay->OnNewsLetterButtonPressed.RemoveAll(this);
    aboutUsOverlay->OnBtnTermOfServicePressed.RemoveAll(this);
    aboutUsOverlay->OnBtnHowToDeleteAccountPressed.RemoveAll(this);
    aboutUsOverlay->OnOverlayHidden.RemoveAll(this);
    aboutUsOverlay->Self()->SetActive(false);
    aboutUsOverlay->Self()->Destroy();
    // Web and packaged pages can close after this. Their handlers test this reference before they
    // touch the page, so it has to be emptied along with the destruction.
    aboutUsOverlay = {};
    isShowing = false;
}

// The links

void QZMyCenterAboutUsSubService::HandleOnBrandIntroduction() {
    QZMyCenterAnalytics::SendTapEvent(AboutUsAnalytics::MyCenter_AboutQZ_Tap_EventName);
    // No field name, fallback or packaged page is given, so an address that is not for the web
    // opens nothing. The newsletter works the same way.
    OpenPage(aboutData.brandIntroductionURL, {}, {}, {});
}

void QZMyCenterAboutUsSubService::HandleOnNewsletter() {
    QZMyCenterAnalytics::SendTapEvent(AboutUsAnalytics::MyCenter_Newsletter_Tap_EventName);
    OpenPage(aboutData.newsletterURL, {}, {}, {});
}

void QZMyCenterAboutUsSubService::HandleOnTermOfService() {
    QZMyCenterAnalytics::SendTapEvent(AboutUsAnalytics::MyCenter_TermOfService_Tap_EventName);
    OpenPage(aboutData.termOfServiceUrl, "termOfServiceUrl", QZMyCenterAboutData::DefaultTermOfServiceUrl(),
             QZMyCenterPackagedPage::TermsOfService);
}

void QZMyCenterAboutUsSubService::HandleOnHowToDeleteAccount() {
    OpenPage(aboutData.howToDeleteAccountUrl, "howToDeleteAccountUrl",
             QZMyCenterAboutData::DefaultHowToDeleteAccountUrl(), {});
}

void QZMyCenterAboutUsSubService::HandleOnPrivacyPolicy() {
    QZMyCenterAnalytics::SendTapEvent(AboutUsAnalytics::MyCenter_PrivacyPolicy_Tap_EventName);
    const QZBaseRegion region = QZBase::Instance()->RuntimeCoreData().gameInformationData.region;
    // An unknown region is treated as China: the settings open over the page, and no address is
    // looked up.
    if (region == QZBaseRegion::China || region == QZBaseRegion::Unknown) {
        aboutUsOverlay->ChinaSettings()->Show();
        return;
    }
    const std::string url = aboutData.PrivacyPolicyURL();
    // The address serves as its own fallback, so a blank one is logged and then goes on to the
    // packaged policy.
    OpenPage(url, "QZMyCenterAboutData", url, QZMyCenterPackagedPage::PrivacyPolicy);
}

void QZMyCenterAboutUsSubService::HandleOnWriteReview() {
    QZMyCenterAnalytics::SendTapEvent(AboutUsAnalytics::MyCenter_WriteReview_Tap_EventName);
    AboutUsAppReviewHelper::TryOpenAppPageInStore(aboutData.appReviewURL, aboutData.platformAppStorePackageName);
}

// The fallback replaces only a blank address, and only where a field name is given; one that is
// filled in but not for the web goes directly to the packaged page. With blank terms, for example,
// the default address is tried, and the packaged terms open if that is no web address either. The
// guide to deleting an account has no packaged page, so there the tap would end without opening
// anything.
void QZMyCenterAboutUsSubService::OpenPage(const std::string& url, std::string_view fieldName,
                                           const std::string& fallbackUrl, std::string_view packagedPage) {
    std::string address(Trim(url));
    if (address.empty() && !fieldName.empty()) {
        logger.Info("{} is empty in CMS.", fieldName);
        address = Trim(fallbackUrl);
    }
    if (!IsWebAddress(address)) {
        if (packagedPage.empty()) return;
        // Set before the page opens, so that the back key already belongs to it;
        // HandleOnPackagedPageClosed gives it back.
        aboutUsOverlay->WebViewIsShowing = true;
        QZMyCenterPackagedPage::Open(packagedPage)->OnClosed.Add(this, &Service::HandleOnPackagedPageClosed);
        return;
    }
    aboutUsOverlay->WebViewIsShowing = true;
    // Bound before the web view opens, so that its closing cannot be missed. Where no view opens,
    // the handler is called by hand below to undo both the flag and this binding.
    QZBaseWebView::OnWebViewClosed().Bind(this, &Service::HandleOnWebViewClosed);
    // A page that went to the browser, or that found the web view in use, leaves nothing over About.
    if (QZBaseWebView::OpenWebView(address) == QZBaseWebView::NoWebViewID) HandleOnWebViewClosed();
}

void QZMyCenterAboutUsSubService::HandleOnWebViewClosed() {
    // The event belongs to the web view and not to this service, so the handler stays on it for
    // one page only. Otherwise it would also hear the closing of pages opened from elsewhere.
    QZBaseWebView::OnWebViewClosed().Remove(this, &Service::HandleOnWebViewClosed);
    if (aboutUsOverlay) aboutUsOverlay->WebViewIsShowing = false;
}

void QZMyCenterAboutUsSubService::HandleOnPackagedPageClosed() {
    if (aboutUsOverlay) aboutUsOverlay->WebViewIsShowing = false;
}
