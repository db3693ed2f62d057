/*
 * Keeps the policy's data in a State for the run, and the version that the parent agreed to in
 * Preferences, which outlast it. Before the first update, readers get the defaults: version 0,
 * region "Unknown" and IsUpdated false. The agreement check compares the stored version with the
 * State's, so its result can change when the update arrives.
 */
#include "services/backend/consent/QZPrivacyPolicy.h"

#include "common/helpers/ModuleLog.h"
#include "engine/services/Preferences.h"
#include "engine/services/Url.h"
#include "services/backend/requests/BackendAddresses.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr ModuleLog logger{"#1E90FF", "QZPrivacyPolicy"};
constexpr std::string_view AgreedVersionKey = "AgreedPrivacyPolicyVersionKey";

struct State {
    QZPrivacyPolicyData data;
    bool isUpdated = false;
};
PerRun<State> state;

} // namespace

void QZPrivacyPolicyData::Describe(Type<QZPrivacyPolicyData>& type) {
    type.Optional("version", &QZPrivacyPolicyData::version)
        .Optional("region", &QZPrivacyPolicyData::region)
        .Optional("url", &QZPrivacyPolicyData::url);
}

std::string QZPrivacyPolicy::GetURL() {
    // An address that is missing or is not a web address falls through to the default page.
    if (Url::Parse(state->data.url).IsWeb()) return state->data.url;
    std::string url = BackendAddresses::ChinaProductionApi("/gms/privacy" + GetURLParameters());
    logger.Info("Privacy Policy URL: {}", url);
    return url;
}

std::string QZPrivacyPolicy::GetURLParameters() {
    const BuildInformationData& build = QZBase::Instance()->RuntimeCoreData().buildInformationData;
    // The question mark is part of the result, so callers append it straight to a path. The
    // platform is put in lower case.
    std::string parameters =
        fmt::format("?bundle-identifier={}&platform={}", build.bundleIdentifier, ToLower(build.platform));
    logger.Info("Privacy Policy URL parameters: {}", parameters);
    return parameters;
}

const QZPrivacyPolicyData& QZPrivacyPolicy::CurrentData() {
    return state->data;
}

bool QZPrivacyPolicy::IsUpdated() {
    return state->isUpdated;
}

// Replaces the version and the region along with the address, and sets isUpdated in the same step.
void QZPrivacyPolicy::UpdatePrivacyPolicyURL(const QZPrivacyPolicyData& data) {
    *state = {data, true};
}

bool QZPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion() {
    // At least as new is enough: agreed version 3 also covers version 2.
    return Preferences::GetInt(AgreedVersionKey) >= state->data.version;
}

void QZPrivacyPolicy::CacheAgreedPrivacyPolicyVersion() {
    logger.Info("Cache Agreed Privacy Policy Version: {}", state->data.version);
    // An agreement given offline knows no version, and does not take back a later one.
    if (!CheckIfAgreedPrivacyPolicyIsLatestVersion()) Preferences::SetInt(AgreedVersionKey, state->data.version);
    Preferences::Save();
}
