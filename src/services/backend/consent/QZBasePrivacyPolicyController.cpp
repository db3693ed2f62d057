#include "services/backend/consent/QZBasePrivacyPolicyController.h"

#include "engine/device/Device.h"
#include "services/backend/consent/QZPrivacyPolicy.h"
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"
#include "services/backend/consent/QZPrivacyPolicyPopupUI.h"
#include "services/backend/requests/BackendAddresses.h"
#include "shell/framework/QZBase.h"

using Controller = QZBasePrivacyPolicyController;

void QZPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents() const {
    if (!QZPrivacyPolicyDataHelper::CanTrackEvent()) return;
    QZPrivacyPolicyDataHelper::CacheHasTrackedPrivacyPolicyEventsData();
    // PENDING(QZAnalytics): SensorsData's LogEvent of "ChinaPrivacyPolicyPopup_1", "..._2" and "..._3", each with
    // {"ChinaPrivacyPolicyPopup_Agree": PrivacyPolicyPopup_N_Agree}
}

void QZBasePrivacyPolicyController::ShowPopup() {
    if (popup) return;
    const std::string& background =
        QZBase::Instance()->RuntimeCoreData().baseInformationData.privacyPolicyBackgroundPrefabPath;

    popup = Template::Get("QZPrivacyPolicyPopupUI").Instantiate<QZPrivacyPolicyPopupUI>();
    popup->OnAgreePrivacyPolicy.Add(this, &Controller::HandleOnAgree);
    popup->OnDisagreePrivacyPolicy.Add(this, &Controller::HandleOnDisagree);
    popup->OnHrefTextTapped.Add(this, &Controller::HandleOnHrefTextTapped);
    popup->LoadUI(background.empty() ? Template() : Template::Find(background));
    if (!QZPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion()) popup->StartFlowFromUpdatePrivacyPopup();
}

void QZBasePrivacyPolicyController::HandleOnAgree() {
    QZPrivacyPolicy::CacheAgreedPrivacyPolicyVersion();
    QZPrivacyPolicyDataHelper::CacheHasAgreedPrivacyPolicyData(true);
    QZPrivacyPolicyPopupAnalytics::Instance().SendPrivacyPolicyPopupEvents();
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
    if (!address.empty()) Device::OpenAddress(address);
}
