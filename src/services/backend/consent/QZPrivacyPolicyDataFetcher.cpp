/*
 * Sends one request for the policy and ends it with one of two events, Completed with the decoded
 * policy or Failed with a code. The result is checked in two layers, first the transport and then
 * the code inside the answer, so a request that got through can still end as Failed. The state
 * leaves Fetching before either event is raised, because a listener may ask at once whether a
 * fetch is still running.
 */
#include "services/backend/consent/QZPrivacyPolicyDataFetcher.h"

#include "services/backend/data/QZBaseDataFetcherResponse.h"
#include "services/backend/requests/BackendAddresses.h"
#include "services/backend/requests/QZWebRequestUtils.h"

namespace ResponseCode = QZBaseDataFetcherResponseCode;

namespace {

constexpr ModuleLog logger{"red", "QZPrivacyPolicyDataFetcher"};
/// The game cannot start meanwhile, so a server that trickles gets little longer than a silent one.
constexpr float TimeLimitSeconds = 10;

} // namespace

std::string QZPrivacyPolicyAPI::GetFetchPrivacyPolicyDataRequestUrl() {
    return BackendAddresses::ChinaApi("/gms/privacy/" + QZPrivacyPolicy::GetURLParameters());
}

void QZPrivacyPolicyDataFetcher::Describe(Type<QZPrivacyPolicyDataFetcher>& type) {
    type.Base<Component>();
}

void QZPrivacyPolicyDataFetcher::FetchData() {
    // A call during a fetch sends nothing; its caller hears of the running one's result through
    // the events.
    if (IsFetching()) return;
    // Set before the request is made, so that a result that comes at once is not overwritten.
    state = State::Fetching;
    const std::string apiVersion = std::to_string(QZPrivacyPolicyAPI::APIVersion);
    QZWebRequest::GetRequestConfiguration configuration(
        QZPrivacyPolicyAPI::GetFetchPrivacyPolicyDataRequestUrl(),
        {{"Content-Type", "application/json"}, {"x-app-api-version", apiVersion}});
    configuration.TimeLimit = TimeLimitSeconds;
    configuration.MaxResponseBytes = QZBaseDataFetcherResponse::MaxBytes;
    logger.Info("Request: {} | x-app-api-version: {} | ", QZWebRequestUtils::MaskUrl(configuration.Url), apiVersion);

    const QZWebRequest request(configuration, {this, &QZPrivacyPolicyDataFetcher::HandleOnRequestDone});
    // With a single attempt, a failure is reported after about one time limit at most, and not
    // after several in a row.
    request.SetRequestRequestAttemptsLimit(1);
}

void QZPrivacyPolicyDataFetcher::HandleOnRequestDone(const QZWebRequestResponseData& response) {
    if (response.HasError) {
        logger.Info("Unable to fetch the {} data, no more retrying.", response.CustomData);
        // The legal check returns without deciding while a fetch is running, so raising the event
        // first would leave it waiting.
        state = State::Failed;
        OnFetchPrivacyPolicyDataFailed.Raise(ResponseCode::NoData);
        return;
    }

    logger.Info("Privacy Policy Data fetched!");
    // Completed means that the request has ended, not that the policy is usable: an answer that
    // cannot be parsed keeps this state and still raises the failure event.
    state = State::Completed;
    QZBaseDataFetcherResponse envelope;
    QZPrivacyPolicyData policy;
    try {
        envelope = QZBaseDataFetcherResponse::Parse(response.TextData());
        if (envelope.code == ResponseCode::Success) {
            // A success code alone is not enough, or an answer without a policy could pass for one
            // with default values.
            if (!envelope.data.IsMap()) Fail("the answer holds no policy");
            policy = Decode<QZPrivacyPolicyData>(envelope.data);
        }
    } catch (const std::exception& failure) {
        logger.Info("Error trying to parse response from backend: {}", failure.what());
        // The code may already read Success when decoding throws. The reset drops it, so that a
        // policy that was never decoded is not passed on.
        envelope = {};
    }
    if (envelope.code != ResponseCode::Success) {
        logger.Info("Error received from backend data: {} - {} - {}", envelope.code, envelope.msg,
                    QZWebRequestUtils::MaskBody(response.TextData()));
        OnFetchPrivacyPolicyDataFailed.Raise(envelope.code);
        return;
    }
    logger.Info("Valid response received from: {}", Url::Parse(response.UriData).Host());
    // Set only for a valid answer, and before the event, so that listeners can already read it.
    fetchedDataUrl = response.UriData;
    OnFetchPrivacyPolicyDataCompleted.Raise(policy);
}
