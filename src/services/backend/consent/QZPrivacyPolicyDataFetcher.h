#pragma once

#include "services/backend/consent/QZPrivacyPolicy.h"
#include "services/backend/requests/QZWebRequest.h"

namespace QZPrivacyPolicyAPI {
inline constexpr int APIVersion = 1;
std::string GetFetchPrivacyPolicyDataRequestUrl();
} // namespace QZPrivacyPolicyAPI

/// Asks the privacy API, once and briefly: the start-up waits for it.
class QZPrivacyPolicyDataFetcher : public Component {
public:
    NESTED_ENUM(QZBasePrivacyPolicyDataFetcherState, None, Fetching, Failed = 3, Completed);

    static void Describe(Type<QZPrivacyPolicyDataFetcher>& type);
    static Ref<QZPrivacyPolicyDataFetcher> Instance() { return KeptSingleton<QZPrivacyPolicyDataFetcher>(); }

    void FetchData();
    bool IsFetching() const { return state == State::Fetching; }
    /// The API has answered, even if with an error code.
    bool IsCompleted() const { return state == State::Completed; }
    const std::string& FetchedDataUrl() const { return fetchedDataUrl; }

    Event<const QZPrivacyPolicyData&> OnFetchPrivacyPolicyDataCompleted;
    /// With the API's code, or -1 when there was no readable answer.
    Event<int> OnFetchPrivacyPolicyDataFailed;

private:
    using State = QZBasePrivacyPolicyDataFetcherState;

    void HandleOnRequestDone(const QZWebRequestResponseData& response);

    State state = State::None;
    std::string fetchedDataUrl;
};
