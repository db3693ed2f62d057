/*
 * Runs one consent popup at a time and acts on its answer. Agreement is stored and the popup
 * disposed of before OnGameAccessAllowed is raised with true. Refusal asks the engine to quit and
 * raises nothing, so a caller that waits for the answer gets none. A tapped link opens a page and
 * leaves the popup as it is.
 */
#include "services/backend/consent/QZBasePrivacyPolicyController.h"

#include "engine/device/Device.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "services/backend/consent/QZPrivacyPolicy.h"
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"
#include "services/backend/consent/QZPrivacyPolicyPopupUI.h"
#include "services/backend/requests/BackendAddresses.h"
#include "shell/framework/QZBase.h"

using Controller = QZBasePrivacyPolicyController;

void QZPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents() const {
    if (!QZPrivacyPolicyDataHelper::CanTrackEvent()) return;
    // Marked before the events are logged, so if logging broke off midway, the rest would be lost
    // rather than sent twice.
    QZPrivacyPolicyDataHelper::CacheHasTrackedPrivacyPolicyEventsData();
    SensorsDataManager& sensorsData = QZAnalytics::Instance().SensorsData();
    // The array counts from 0 and the event names from 1: agreed[2] goes out with
    // ChinaPrivacyPolicyPopup_3. A step that was never reached is sent as false, just like a
    // refusal.
    const bool agreed[]{PrivacyPolicyPopup_1_Agree, PrivacyPolicyPopup_2_Agree, PrivacyPolicyPopup_3_Agree};
    for (int step = 0; step < 3; ++step)
        sensorsData.LogEvent(fmt::format("ChinaPrivacyPolicyPopup_{}", step + 1),
                             {{"ChinaPrivacyPolicyPopup_Agree", agreed[step]}});
}

void QZBasePrivacyPolicyController::ShowPopup() {
    // A second popup would take over the reference, and nothing here could dispose of the first.
    if (popup) return;
    const std::string& background =
        QZBase::Instance()->RuntimeCoreData().baseInformationData.privacyPolicyBackgroundPrefabPath;

    popup = Template::Get("QZPrivacyPolicyPopupUI").Instantiate<QZPrivacyPolicyPopupUI>();
    popup->OnAgreePrivacyPolicy.Add(this, &Controller::HandleOnAgree);
    popup->OnDisagreePrivacyPolicy.Add(this, &Controller::HandleOnDisagree);
    popup->OnHrefTextTapped.Add(this, &Controller::HandleOnHrefTextTapped);
    popup->LoadUI(background.empty() ? Template() : Template::Find(background));
    // With version 3 in force and version 2 agreed to, the flow starts at the step about the
    // changed policy.
    if (!QZPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion()) popup->StartFlowFromUpdatePrivacyPopup();
}

void QZBasePrivacyPolicyController::HandleOnAgree() {
    QZPrivacyPolicy::CacheAgreedPrivacyPolicyVersion();
    QZPrivacyPolicyDataHelper::CacheHasAgreedPrivacyPolicyData(true);
    QZPrivacyPolicyPopupAnalytics::Instance().SendPrivacyPolicyPopupEvents();
    // The member is emptied before the event below, so a listener that calls ShowPopup gets a new
    // popup instead of an early return.
    std::exchange(popup, {})->Dispose();
    OnGameAccessAllowed.Raise(true);
}

void QZBasePrivacyPolicyController::HandleOnDisagree() {
    QZPrivacyPolicyPopupAnalytics::Instance().SendPrivacyPolicyPopupEvents();
    Engine::RequestQuit();
}

void QZBasePrivacyPolicyController::HandleOnHrefTextTapped(const std::string& href) {
    std::string address;
    if (href == QZPrivacyPolicyDataHelper::TermsOfServiceHref) address = BackendAddresses::ChinaWebSite("/terms");
    if (href == QZPrivacyPolicyDataHelper::PrivacyPolicyHref) address = QZPrivacyPolicy::GetURL();
    // An unknown link leaves the address empty, and GetURL can return an empty one too; neither
    // opens anything.
    if (!address.empty()) Device::OpenAddress(address);
}
