#pragma once

#include "services/backend/requests/QZWebRequest.h"

/// The request behind a QZWebRequest handle: its attempts, and its watch for stalls.
class QZWebRequestInternal : public std::enable_shared_from_this<QZWebRequestInternal> {
public:
    /// Seconds without progress that end the first attempt; each further one gets a little longer.
    static constexpr int RequestTimeOut = 8;
    static constexpr int RequestTimeOutStep = 4;
    static constexpr std::string_view ForcedRegionParameter = "forcedregion";

    explicit QZWebRequestInternal(QZWebRequest::Configuration configuration);

    QZWebRequestState State() const { return state; }
    void StartRequest();
    void StopRequest();

    // For the manager.
    void SendAttempt();
    /// Once a frame while the request has a slot.
    void CheckProgress();

    int RequestAttemptsLimit = 3;
    Event<const QZWebRequestResponseData&> OnRequestDone;
    Event<int> OnRequestWillRestart;

private:
    void LogOutcome() const;
    void HandleOnRequestTimeOut();
    void HandleOnRequestDone(std::string error);

    QZWebRequest::Configuration configuration;
    std::string sentUrl;
    QZWebRequestState state = QZWebRequestState::None;
    bool wasStarted = false;
    HttpTransfer transfer;
    int attempts = 0;
    std::uint64_t bytesMoved = 0;
    // Counted in frames, so that a pause of the app is no stall.
    int stalledFrames = 0;
    int runningFrames = 0;
};

/// Lets a few requests run at once, and queues the rest in their order.
class QZWebRequestManager : public Component {
public:
    static constexpr int ConcurrentRequestsCount = 6;

    static void Describe(Type<QZWebRequestManager>& type);
    static Ref<QZWebRequestManager> Instance() { return KeptSingleton<QZWebRequestManager>(); }

    void StartRequest(std::shared_ptr<QZWebRequestInternal> request);
    /// Running or waiting. Its slot goes to the next.
    void StopRequest(const std::shared_ptr<QZWebRequestInternal>& request);

    void OnFrame() override;

private:
    void TryStartNextPendingRequest();

    std::vector<std::shared_ptr<QZWebRequestInternal>> running;
    std::deque<std::shared_ptr<QZWebRequestInternal>> waiting;
};
