#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IServiceImplementer.h"

class IOptOutable;
class QZAnalyticsPrivacyOverlay;

/// Offers parents outside China an entry in the parents' center through which they take the app out of analytics,
/// and keeps the outcome: once every service has let the user go, analytics stays off for good. An opt-out that the
/// app's closing cut short resumes when the backend's data next arrives.
class QZAnalyticsPrivacyController : public IServiceImplementer, public Tracked {
public:
    static constexpr std::string_view ClassName = "QZAnalyticsPrivacyController";
    static constexpr char PrivacyServiceID[] = "QZAnalyticsPrivacy";
    static constexpr char PrivacyButtonContentName[] = "QZAnalyticsPrivacyButtonContent";
    static constexpr char OkLocalizedTextID[] = "OK";
    static constexpr char OptOutFailedLocalizedTextID[] = "Something went wrong, please try again.";
    static constexpr char OverlayLandscape[] = "QZAnalyticsPrivacyOverlayLandscape";
    static constexpr char OverlayPortrait[] = "QZAnalyticsPrivacyOverlayPortrait";
    static constexpr int PrivacyServiceOrder = 60;

    ~QZAnalyticsPrivacyController() override;

    /// With the services that can opt out.
    void Initialize(std::vector<Ref<IOptOutable>> optOutables);
    /// When the backend has said where the player is.
    void DoOnBackendDataReceived();

    bool IsAnalyticsEnabled() const { return analyticsEnabled; }
    bool IsOnScreen() const { return bool(privacyOverlay); }
    bool IsTryingToOptOut() const { return isTryingToOptOut; }
    /// The services still to opt out.
    const std::vector<Ref<IOptOutable>>& SdksToOptOut() const { return sdksToOptOut; }

    std::string ServiceName() const override { return PrivacyServiceID; }
    int ServiceOrder() const override { return PrivacyServiceOrder; }

    /// What the entry in the parents' center does.
    void OpenOverlay();

private:
    void HandleOnAllServicesCanEnable();
    void HandleOnAllServicesDisabled();
    void TryLoadService();
    void TryToOptOut();
    void HandleOnOptOutSucceed(Ref<IOptOutable> sdk);
    void HandleOnOptOutFailed(Ref<IOptOutable> sdk);
    void Record(Ref<IOptOutable> sdk, bool success);
    void CheckCompletion();
    void HandleOnOptOutButtonPressed();
    void HandleOnCloseButtonPressed();
    void HandleOnPrivacyPolicyTextClicked();
    void HandleOnFailurePopupClosed();

    Ref<QZAnalyticsPrivacyOverlay> privacyOverlay;
    bool analyticsEnabled = true;
    std::vector<Ref<IOptOutable>> sdksToOptOut;
    std::vector<std::pair<Ref<IOptOutable>, bool>> sdksWithOptOutResult;
    bool isTryingToOptOut = false;
    bool canLoadService = false;
    bool hasCountryRequirements = false;
    bool serviceLoaded = false;
    bool multiTouchEnabled = true;
};
