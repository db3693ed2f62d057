#include "services/analytics/privacy/QZAnalyticsPrivacyController.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Settings.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "services/analytics/IOptOutable.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/privacy/QZAnalyticsPrivacyOverlay.h"
#include "services/backend/consent/QZPrivacyPolicy.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/ui/device/QZBaseOrientationController.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace {

using Controller = QZAnalyticsPrivacyController;
using Hub = QZBaseEventAggregator;

void Write(std::string_view message) {
    QZAnalyticsLogger::Log(Controller::ClassName, message);
}

std::string ModuleText(std::string_view text) {
    return QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZAnalytics, text);
}

bool IsChina() {
    return QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode == QZBaseCountryCode::CN;
}

} // namespace

QZAnalyticsPrivacyController::~QZAnalyticsPrivacyController() {
    if (privacyOverlay) privacyOverlay->Self()->Destroy();
}

void QZAnalyticsPrivacyController::Initialize(std::vector<Ref<IOptOutable>> optOutables) {
    analyticsEnabled = Preferences::GetInt(QZAnalyticsPrefs::AnalyticsEnabled, 1) == 1;
    sdksToOptOut = std::move(optOutables);
    if (sdksToOptOut.empty()) {
        Write(" No Analytics SDKs available for opting out, won't show Privacy button in My Center.");
        return;
    }
    Hub::GetEvent<OnAllServicesCanEnable>().Subscribe(this, &Controller::HandleOnAllServicesCanEnable);
    Hub::GetEvent<OnAllServicesDisabled>().Subscribe(this, &Controller::HandleOnAllServicesDisabled);
}

void QZAnalyticsPrivacyController::HandleOnAllServicesCanEnable() {
    canLoadService = true;
    TryLoadService();
}

void QZAnalyticsPrivacyController::HandleOnAllServicesDisabled() {
    canLoadService = false;
    serviceLoaded = false;
}

void QZAnalyticsPrivacyController::TryLoadService() {
    if (!canLoadService || !hasCountryRequirements || serviceLoaded) return;
    serviceLoaded = true;
    const Ref<Object> content = Template::Get(PrivacyButtonContentName).Instantiate();
    Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(PrivacyServiceID, PrivacyServiceOrder, content,
                                                           {this, &Controller::OpenOverlay});
}

void QZAnalyticsPrivacyController::DoOnBackendDataReceived() {
    if (sdksToOptOut.empty() || IsChina()) return;
    hasCountryRequirements = true;
    TryLoadService();
    for (const Ref<IOptOutable>& sdk : std::vector(sdksToOptOut)) {
        if (sdk->IsOptedOut()) {
            std::erase(sdksToOptOut, sdk);
            continue;
        }
        sdk->OnOptOutSucceed.Bind(this, &Controller::HandleOnOptOutSucceed);
        sdk->OnOptOutFailed.Bind(this, &Controller::HandleOnOptOutFailed);
    }
    if (!sdksToOptOut.empty() && !analyticsEnabled) TryToOptOut();
}

void QZAnalyticsPrivacyController::TryToOptOut() {
    sdksWithOptOutResult.clear();
    isTryingToOptOut = true;
    // Every service already let the user go in an earlier attempt.
    if (sdksToOptOut.empty()) return CheckCompletion();
    for (const Ref<IOptOutable>& sdk : std::vector(sdksToOptOut))
        if (sdk) sdk->OptOut();
}

void QZAnalyticsPrivacyController::HandleOnOptOutSucceed(Ref<IOptOutable> sdk) {
    sdk->OnOptOutSucceed.Remove(this, &Controller::HandleOnOptOutSucceed);
    sdk->OnOptOutFailed.Remove(this, &Controller::HandleOnOptOutFailed);
    Record(sdk, true);
}

void QZAnalyticsPrivacyController::HandleOnOptOutFailed(Ref<IOptOutable> sdk) {
    Record(sdk, false);
}

void QZAnalyticsPrivacyController::Record(Ref<IOptOutable> sdk, bool success) {
    const auto known = std::ranges::find(sdksWithOptOutResult, sdk, &std::pair<Ref<IOptOutable>, bool>::first);
    if (known != sdksWithOptOutResult.end())
        known->second = success;
    else
        sdksWithOptOutResult.emplace_back(sdk, success);
    CheckCompletion();
}

void QZAnalyticsPrivacyController::CheckCompletion() {
    if (sdksWithOptOutResult.size() != sdksToOptOut.size()) return;
    isTryingToOptOut = false;
    bool hasFailure = false;
    for (const auto& [sdk, success] : std::exchange(sdksWithOptOutResult, {})) {
        if (!sdk) continue;
        Write(sdk->ClassName() + (success ? " successfully opted out" : " failed to opt out"));
        if (success)
            std::erase(sdksToOptOut, sdk);
        else
            hasFailure = true;
    }
    if (!hasFailure) {
        Preferences::SetInt(QZAnalyticsPrefs::AnalyticsEnabled, 0);
        Preferences::Save();
        analyticsEnabled = false;
    }
    if (!privacyOverlay) return;
    if (!hasFailure) return privacyOverlay->ShowOptOutSuccessfulScreen();
    // Nothing is in flight any more, so the wait gives way: its words would show round the popup's edges.
    privacyOverlay->ShowOptOutScreen();
    const QZGenericPopupConfiguration popup(ModuleText(OptOutFailedLocalizedTextID), ModuleText(OkLocalizedTextID),
                                            HeaderIcons::None, "", true, false);
    QZGenericPopupManager::ShowPopup(popup, {this, &Controller::HandleOnFailurePopupClosed});
}

void QZAnalyticsPrivacyController::HandleOnFailurePopupClosed() {
    if (privacyOverlay) privacyOverlay->ShowOptOutScreen();
}

void QZAnalyticsPrivacyController::OpenOverlay() {
    if (privacyOverlay) return;
    Hub::GetEvent<OnServiceOpened>().Publish(PrivacyServiceID);
    Hub::GetEvent<OnModuleOnScreenEvent>().Publish(QZBaseModuleKeys::QZAnalytics, true);

    const bool isLandscape = QZBaseOrientationController::Instance().IsLandscape();
    privacyOverlay =
        Template::Get(isLandscape ? OverlayLandscape : OverlayPortrait).Instantiate<QZAnalyticsPrivacyOverlay>();
    privacyOverlay->Initialize();
    privacyOverlay->OnOptOutButtonPressed.Add(this, &Controller::HandleOnOptOutButtonPressed);
    privacyOverlay->OnCloseButtonPressed.Add(this, &Controller::HandleOnCloseButtonPressed);
    privacyOverlay->OnPrivacyPolicyTextClicked.Add(this, &Controller::HandleOnPrivacyPolicyTextClicked);

    multiTouchEnabled = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);

    if (isTryingToOptOut) {
        privacyOverlay->ShowOptOutScreen();
        privacyOverlay->ShowOptOutProcessingScreen();
    } else if (analyticsEnabled || !sdksToOptOut.empty()) {
        privacyOverlay->ShowOptOutScreen();
    } else {
        privacyOverlay->ShowOptOutSuccessfulScreen();
    }
}

void QZAnalyticsPrivacyController::HandleOnOptOutButtonPressed() {
    if (privacyOverlay) privacyOverlay->ShowOptOutProcessingScreen();
    TryToOptOut();
}

void QZAnalyticsPrivacyController::HandleOnCloseButtonPressed() {
    Input::SetMultiTouchEnabled(multiTouchEnabled);
    privacyOverlay = nullptr;
    Hub::GetEvent<OnServiceClosed>().Publish(PrivacyServiceID);
    Hub::GetEvent<OnModuleOnScreenEvent>().Publish(QZBaseModuleKeys::QZAnalytics, false);
}

void QZAnalyticsPrivacyController::HandleOnPrivacyPolicyTextClicked() {
    std::string address(Trim(Settings::Get("analytics.privacyPolicyUrl").TextOr()));
    // Without a page of its own, the policy that the parent agreed to at the start.
    if (address.empty()) address = Trim(QZPrivacyPolicy::GetURL());
    if (!address.empty()) QZBaseWebView::OpenWebView(address);
}
