#pragma once

#include "services/backend/requests/QZWebRequest.h"

NAMED_ENUM(QZBaseDataFetcherState, None, Fetching, Failed = 3, Completed);

/// Fetches the one document that holds every module's data. A device that has never been answered asks both regions
/// and from then on only the one that was quicker.
class QZBaseDataFetcher : public Component {
public:
    static void Describe(Type<QZBaseDataFetcher>& type);
    static Ref<QZBaseDataFetcher> Instance() { return KeptSingleton<QZBaseDataFetcher>(); }

    /// A fetch under way is left alone, or begun anew when forced.
    void FetchData(bool isForced);
    bool IsFetching() const { return state == QZBaseDataFetcherState::Fetching; }
    /// A region has answered, even if with an error code.
    bool IsCompleted() const { return state == QZBaseDataFetcherState::Completed; }
    /// Where the last good answer came from.
    const std::string& FetchedDataUrl() const { return fetchedDataUrl; }

    /// With the whole document.
    Event<const std::string&> OnDataFetchComplete;
    /// With the backend's code, or -1 when there was no readable answer.
    Event<int> OnDataFetchFailure;

private:
    void Request(std::string_view regionCode, std::string url);
    void HandleOnRequestDone(const QZWebRequestResponseData& response);
    void ReportFailure(int code);

    QZBaseDataFetcherState state = QZBaseDataFetcherState::None;
    std::string fetchedDataUrl;
    /// By region code.
    std::map<std::string, QZWebRequest> pendingRequests;
};
