/*
 * Holds one waiting callback until the consent status is known. HandleLegalCheck stores the
 * callback and Initialize starts the fetch, in either order, and the check goes ahead only when
 * both have happened and no fetch is running. Decide then gives a status at once, or the popup is
 * shown and the parent's answer is stored and reported.
 */
#include "services/backend/consent/QZBaseLegalAgreementManager.h"

#include "common/helpers/ModuleLog.h"
#include "services/backend/consent/QZPrivacyPolicyDataFetcher.h"
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/console/DebugConsole.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

using Manager = QZBaseLegalAgreementManager;
using Status = QZBaseLegalAgreementStatus;

namespace {

constexpr ModuleLog logger{"#1E90FF", "QZBaseLegalAgreementManager"};

void ClearPrivacyPolicyPopupData() {
    // The stored values go before the question is asked, so they are gone even if the popup is
    // closed without an okay and the app runs on.
    QZPrivacyPolicyDataHelper::RemovePrivacyPolicyPopupPrefs();
    const auto quitOnOkay = [](bool isOkay) {
        if (isOkay) Engine::RequestQuit();
    };
    QZGenericPopupManager::ShowPopup(QZGenericPopupConfiguration("The app will close to reset Privacy Policy Popup.",
                                                                 "OK", HeaderIcons::Kestova_Jolly),
                                     {nullptr, quitOnOkay});
}

bool IsServedInChina() {
    return ParseEnum<QZBaseRegion>(Manager::PrivacyPolicyData().region) == QZBaseRegion::China;
}

bool RequireLegalAgreementCheckAtAppStart() {
    return QZBase::Instance()->RuntimeCoreData().baseInformationData.privacyPolicyShowPopupInOfflineState ||
           IsServedInChina();
}

/// None when the parent has to be asked.
std::optional<Status> Decide() {
    // This comes before the stored status is read, so outside China a fetched policy gives
    // NoNeeded even to a parent who has accepted.
    if (QZPrivacyPolicy::IsUpdated() && !IsServedInChina()) return Status::NoNeeded;
    // An acceptance counts only for a version that is recent enough: agreed version 2 with version
    // 3 in force asks again.
    if (QZPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() == Status::Accepted)
        return QZPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion() ? std::optional(Status::Accepted)
                                                                            : std::nullopt;
    // Reached without a stored acceptance, when the policy was not fetched or is served in China.
    // A stored Decline gets no case of its own, so that parent may be asked again.
    return RequireLegalAgreementCheckAtAppStart() ? std::nullopt : std::optional(Status::NoNeeded);
}

} // namespace

void QZBaseLegalAgreementManager::Initialize() {
    // A second run would add the handlers twice.
    if (std::exchange(isInitialized, true)) return;
    DebugConsole::RegisterCommand({"ClearPrivacyPolicyPopupData",
                                   "Forgets the parent's consent and closes the app.",
                                   {nullptr, &ClearPrivacyPolicyPopupData}});
    controller.OnGameAccessAllowed.Add(this, &Manager::HandleOnGameAccessAllowed);

    const auto fetcher = QZPrivacyPolicyDataFetcher::Instance();
    fetcher->OnFetchPrivacyPolicyDataCompleted.Add(this, &Manager::HandleOnFetchCompleted);
    // A failed fetch leads to the same check, which decides with the data at hand. Without this, a
    // waiting callback would get no answer offline.
    fetcher->OnFetchPrivacyPolicyDataFailed.Add(this, &Manager::CheckLegalLegalAgreementStatus);
    fetcher->FetchData();
}

void QZBaseLegalAgreementManager::HandleLegalCheck(Callback<Status> callback) {
    logger.Info("HandleLegalCheck");
    Instance().onChecked = std::move(callback);
    Instance().CheckLegalLegalAgreementStatus();
}

bool QZBaseLegalAgreementManager::HasDeclinedAgreement() {
    return QZPrivacyPolicyDataHelper::GetStatusOfPrivacyPolicy() == Status::Decline;
}

void QZBaseLegalAgreementManager::HandleOnFetchCompleted(const QZPrivacyPolicyData& data) {
    logger.Info("OnFetchPrivacyPolicyDataCompleted");
    // Has to come before the check, because Decide reads the version, the region and IsUpdated.
    QZPrivacyPolicy::UpdatePrivacyPolicyURL(data);
    CheckLegalLegalAgreementStatus();
}

void QZBaseLegalAgreementManager::CheckLegalLegalAgreementStatus() {
    logger.Info("Check");
    // Returning without an answer is fine here, as the step that is still due calls this again
    // when it is done.
    if (!onChecked || !isInitialized || QZPrivacyPolicyDataFetcher::Instance()->IsFetching()) return;
    if (const auto status = Decide())
        Report(*status);
    else
        controller.ShowPopup();
}

void QZBaseLegalAgreementManager::HandleOnGameAccessAllowed(bool agree) {
    // Raised before the new status is stored, so a listener that calls HasDeclinedAgreement still
    // reads the old one.
    OnGameAccessAllowed.Raise();
    const Status status = agree ? Status::Accepted : Status::Decline;
    QZPrivacyPolicyDataHelper::CacheStatusOfPrivacyPolicy(status);
    Report(status);
}

void QZBaseLegalAgreementManager::Report(Status status) {
    // The callback is taken out before it runs, so it is called once and may itself start a new
    // check without losing that one's callback.
    if (const auto callback = std::exchange(onChecked, std::nullopt)) (*callback)(status);
}
