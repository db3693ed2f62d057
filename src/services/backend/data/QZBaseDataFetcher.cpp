/*
 * Fetches the backend document from one remembered region, or from both at once when none is
 * remembered. FetchData starts the requests, and HandleOnRequestDone settles the race: the first
 * answer without a request error ends the fetch, while a failed request ends it only when no other
 * is pending. A good answer stores the region for later fetches, and a failed fetch forgets it, so
 * the next one asks both again.
 */
#include "services/backend/data/QZBaseDataFetcher.h"

#include "services/backend/data/QZBaseDataFetcherResponse.h"
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"
#include "services/backend/requests/QZWebRequestUtils.h"

namespace Urls = QZBaseDataFetcherUrlManager;
namespace ResponseCode = QZBaseDataFetcherResponseCode;
using QZWebRequestUtils::MaskUrl;

namespace {

constexpr ModuleLog logger{"red", "QZBaseDataFetcher"};
/// The connection screen covers the game until the fetch ends, so a server that trickles must not hold it for ever.
constexpr float TimeLimitSeconds = 60;

} // namespace

void QZBaseDataFetcher::Describe(Type<QZBaseDataFetcher>& type) {
    type.Base<Component>();
}

void QZBaseDataFetcher::FetchData(bool isForced) {
    if (IsFetching() && !isForced) return;
    // This also takes in the loser of the last race, whose late answer is not one to this fetch.
    for (const auto& [region, request] : std::exchange(pendingRequests, {})) request.StopRequest();
    state = QZBaseDataFetcherState::Fetching;

    if (const std::string cached = Urls::GetCachedFirstSucceedRequestUrl(); !cached.empty()) {
        logger.Info("Starting data fetching from <color=yellow>Cached</color> url: {}", MaskUrl(cached));
        Request(Urls::GetCachedRegionCode(), cached);
        return;
    }
    const std::string china = Urls::GetCNUrl(), global = Urls::GetUSUrl();
    logger.Info("Starting data fetching from <color=red>CN</color> url: {}", MaskUrl(china));
    Request(Urls::CNRegionCode, china);
    logger.Info("Starting data fetching from <color=cyan>US</color> url:{}", MaskUrl(global));
    Request(Urls::USRegionCode, global);
}

void QZBaseDataFetcher::Request(std::string_view regionCode, std::string url) {
    QZWebRequest::GetRequestConfiguration configuration(std::move(url));
    // The region code travels with the request and comes back in the response, where it names the
    // entry to erase and the region to remember.
    configuration.CustomData = regionCode;
    configuration.TimeLimit = TimeLimitSeconds;
    configuration.MaxResponseBytes = QZBaseDataFetcherResponse::MaxBytes;
    pendingRequests[configuration.CustomData] =
        QZWebRequest(configuration, {this, &QZBaseDataFetcher::HandleOnRequestDone});
}

void QZBaseDataFetcher::HandleOnRequestDone(const QZWebRequestResponseData& response) {
    pendingRequests.erase(response.CustomData);
    // The slower of two answers lands here once the fetch is settled, and is dropped.
    if (!IsFetching()) return;
    if (response.HasError) {
        logger.Info("Unable to fetch the {} data, no more retrying.", response.CustomData);
        if (!pendingRequests.empty()) return;
        state = QZBaseDataFetcherState::Failed;
        ReportFailure(ResponseCode::NoData);
        return;
    }

    logger.Info("Data fetched!");
    // Completed is set before the content is looked at, so an answer with an error code also ends
    // the race, and the other region's answer is no longer awaited.
    state = QZBaseDataFetcherState::Completed;
    QZBaseDataFetcherResponse envelope;
    try {
        envelope = QZBaseDataFetcherResponse::Parse(response.TextData());
    } catch (const std::exception& failure) {
        // The envelope keeps its default code of -1, so unreadable text is reported below as a
        // failure with NoData.
        logger.Info("Error trying to parse response from backend: {}", failure.what());
    }
    if (envelope.code != ResponseCode::Success) {
        logger.Info("Error received from backend data: {} - {} - {}", envelope.code, envelope.msg, envelope.message);
        ReportFailure(envelope.code);
        return;
    }
    logger.Info("Valid response received from: {}", Url::Parse(response.UriData).Host());
    // The address and the region are stored before the event, so handlers find them up to date.
    fetchedDataUrl = response.UriData;
    Urls::CacheFirstSucceedRequestUrl(response.CustomData);
    OnDataFetchComplete.Raise(response.TextData());
}

void QZBaseDataFetcher::ReportFailure(int code) {
    // First, because a handler may fetch again at once.
    Urls::ClearCachedFirstSucceedRequestUrl();
    OnDataFetchFailure.Raise(code);
}
