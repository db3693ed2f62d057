#pragma once

#include <string>

template <class T> class Type;

/// What the privacy API says about the policy.
struct QZPrivacyPolicyData {
    static constexpr int NoDataVersion = 0;

    static void Describe(Type<QZPrivacyPolicyData>& type);

    int version = NoDataVersion;
    /// The name of a QZBaseRegion.
    std::string region = "Unknown";
    std::string url;
};

/// The privacy policy that is in force, and the version of it that the parent agreed to.
namespace QZPrivacyPolicy {

/// The policy's page: the one that the API named, else the default one. Empty when no backend is set.
std::string GetURL();
std::string GetURLParameters();

const QZPrivacyPolicyData& CurrentData();
/// Whether the API has answered in this run.
bool IsUpdated();
void UpdatePrivacyPolicyURL(const QZPrivacyPolicyData& data);

bool CheckIfAgreedPrivacyPolicyIsLatestVersion();
void CacheAgreedPrivacyPolicyVersion();

} // namespace QZPrivacyPolicy
