#pragma once

#include "services/parents_center/center/QZMyCenterData.h"
#include "services/parents_center/center/QZMyCenterMarketingPopup.h"
#include "shell/framework/modules/IServiceImplementer.h"

class AboutUsOverlay;

/// Opens the store's page of this app, to write a review.
namespace AboutUsAppReviewHelper {

inline constexpr std::string_view CLASS_NAME = "AboutUsAppReviewHelper";
inline constexpr std::string_view AboutAppReviewHelperJavaClassName = "com.kestova.qzmycenter.AboutAppReviewHelper";
inline constexpr std::string_view TryOpenAppPageInStoreMethodName = "TryOpenAppPageInStore";

/// Only a web or store address opens, through the store's helper where a package is named.
bool TryOpenAppPageInStore(const std::string& appReviewURL, const std::string& platformAppStorePackageName);
bool TryOpenAppPageInAndroidAppStore(const std::string& appReviewURL, const std::string& platformAppStorePackageName);

} // namespace AboutUsAppReviewHelper

/// The center's About entry, with its page of links. The links come from the backend, and are kept for the runs
/// without it.
class QZMyCenterAboutUsSubService : public Tracked, public IQZMyCenterSubService, public IServiceImplementer {
public:
    static constexpr std::string_view ClassName = "QZMyCenterAboutUsSubService";
    static constexpr std::string_view AboutUsButtonContentName = "AboutUsButtonContent";
    static constexpr std::string_view UIObjectLandscapeName = "AboutUsOverlay_Landscape";
    static constexpr std::string_view UIObjectPortraitName = "AboutUsOverlay_Portrait";

    QZMyCenterAboutUsSubService();
    ~QZMyCenterAboutUsSubService() override;

    void Launch();
    void ApplyBackendData(const QZMyCenterAboutData& aboutData);

    bool IsShowing() const override { return isShowing; }
    std::string ServiceName() const override { return "AboutUs"; }
    int ServiceOrder() const override { return 10; }

    Ref<AboutUsOverlay> Overlay() const { return aboutUsOverlay; }
    const QZMyCenterAboutData& AboutData() const { return aboutData; }

private:
    void HandleOnAboutButton();
    void HandleOnOverlayHidden();
    void HandleOnAllServicesDisabled();
    void HandleOnBrandIntroduction();
    void HandleOnWriteReview();
    void HandleOnPrivacyPolicy();
    void HandleOnNewsletter();
    void HandleOnTermOfService();
    void HandleOnHowToDeleteAccount();
    /// In the web view; a page of our own where the address, and its fallback, is none.
    void OpenPage(const std::string& url, std::string_view fieldName, const std::string& fallbackUrl,
                  std::string_view packagedPage);
    void HandleOnWebViewClosed();
    void HandleOnPackagedPageClosed();

    QZMyCenterAboutData aboutData;
    Ref<Object> aboutButtonContent;
    Ref<AboutUsOverlay> aboutUsOverlay;
    bool backendDataReceived = false;
    std::optional<bool> multiTouchStateWhenOpened;
    bool isShowing = false;
};

/// What About tells the analytics.
namespace AboutUsAnalytics {

inline constexpr char MyCenter_AboutQZ_Tap_EventName[] = "MyCenter_AboutQZ_Tap";
inline constexpr char MyCenter_PrivacyPolicy_Tap_EventName[] = "MyCenter_PrivacyPolicy_Tap";
inline constexpr char MyCenter_TermOfService_Tap_EventName[] = "MyCenter_TermOfService_Tap";
inline constexpr char MyCenter_WriteReview_Tap_EventName[] = "MyCenter_WriteReview_Tap";
inline constexpr char MyCenter_Newsletter_Tap_EventName[] = "MyCenter_Newsletter_Tap";

} // namespace AboutUsAnalytics
