/*
 * Keeps the consent answers as integers in the preferences and derives from them, with the country
 * code, whether the game may open and whether consent events may be sent. Nothing is held in
 * memory here: a query reads the preferences afresh, so a stored change shows in the next answer.
 * The three keys are independent, and storing one leaves the others as they were.
 */
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"

#include "common/helpers/ModuleLog.h"
#include "engine/services/Preferences.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr ModuleLog logger{"#1E90FF", "QZPrivacyPolicyDataHelper"};
constexpr std::string_view StatusKey = "StatusOfPrivacyPolicyKey";
constexpr std::string_view HasAgreedKey = "HasAgreedPrivacyPolicyKey";
constexpr std::string_view HasTrackedKey = "HasTrackedPrivacyPolicyEventsKey";

void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

// Hands the answer back unchanged, so a query can log and return in one expression.
bool Logged(std::string_view question, bool answer) {
    logger.Info("{}: {}", question, answer);
    return answer;
}

} // namespace

namespace QZPrivacyPolicyDataHelper {

QZBaseLegalAgreementStatus GetStatusOfPrivacyPolicy() {
    const auto status = QZBaseLegalAgreementStatus(Preferences::GetInt(StatusKey));
    logger.Info("Get Status Of Privacy Policy: {}", EnumName(status));
    return status;
}

void CacheStatusOfPrivacyPolicy(QZBaseLegalAgreementStatus status) {
    Store(StatusKey, int(status));
    logger.Info("Cache Status Of Privacy Policy!");
}

bool HasAgreedPrivacyPolicy() {
    // Nothing but 1 counts as agreement, so a stored refusal, which is 0, reads as not agreed.
    return Preferences::GetInt(HasAgreedKey) == 1;
}

void CacheHasAgreedPrivacyPolicyData(bool agree) {
    Store(HasAgreedKey, agree);
    logger.Info("Cache Has Agreed Privacy Policy data!");
}

bool HasTrackedPrivacyPolicyEvents() {
    return Logged("Has Tracked Privacy Policy Events", Preferences::GetInt(HasTrackedKey) == 1);
}

void CacheHasTrackedPrivacyPolicyEventsData() {
    Store(HasTrackedKey, 1);
    logger.Info("Cache Has Tracked Privacy Policy Events data!");
}

bool IsChinaCountryCode() {
    const QZBaseCountryCode country = QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode;
    logger.Info("Country Code: {}", EnumName(country));
    return country == QZBaseCountryCode::CN;
}

bool CanTrackEvent() {
    // The checks stop at the first that fails, so outside China neither stored answer is read.
    return Logged("Can Track Event",
                  IsChinaCountryCode() && HasAgreedPrivacyPolicy() && !HasTrackedPrivacyPolicyEvents());
}

bool CanAccessGame() {
    // Consent is a condition in China alone; elsewhere a stored refusal does not close the game.
    return Logged("Can Access Game", !IsChinaCountryCode() || HasAgreedPrivacyPolicy());
}

void RemovePrivacyPolicyPopupPrefs() {
    for (const std::string_view key : {HasAgreedKey, HasTrackedKey, StatusKey}) Preferences::Delete(key);
    Preferences::Save();
    logger.Info("The consent preferences have been removed.");
}

} // namespace QZPrivacyPolicyDataHelper
