#pragma once

#include "services/backend/consent/QZBaseLegalAgreementStatus.h"

/// The stored consent. Every change is saved at once.
namespace QZPrivacyPolicyDataHelper {

// The links of the consent texts, as the text reports them.
inline constexpr std::string_view TermsOfServiceHref = "\"tos\"";
inline constexpr std::string_view PrivacyPolicyHref = "\"privacy\"";

/// The keys of the modules that do not start when consent was declined.
inline std::vector<std::string> ExcludedModules() {
    return {"QZAnalytics", "QZHuawei"};
}

QZBaseLegalAgreementStatus GetStatusOfPrivacyPolicy();
void CacheStatusOfPrivacyPolicy(QZBaseLegalAgreementStatus status);
bool HasAgreedPrivacyPolicy();
void CacheHasAgreedPrivacyPolicyData(bool agree);
bool HasTrackedPrivacyPolicyEvents();
void CacheHasTrackedPrivacyPolicyEventsData();

bool IsChinaCountryCode();
bool CanTrackEvent();
bool CanAccessGame();

/// All but the agreed version.
void RemovePrivacyPolicyPopupPrefs();

} // namespace QZPrivacyPolicyDataHelper
