#include "services/backend/requests/QZWebRequestManager.h"

#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/guard/test_mode/QZBaseTestMode.h"

using QZWebRequestUtils::MaskBody;
using QZWebRequestUtils::MaskUrl;

namespace {

constexpr ModuleLog logger = QZWebRequestLogger("QZWebRequestInternal");

/// In lower case; empty when no tester has forced one.
std::string ForcedRegion() {
    const QZBaseTestModeForcedRegion region = QZBaseTestMode::Instance()->ForcedRegion();
    return region == QZBaseTestModeForcedRegion::None ? std::string() : ToLower(EnumName(region));
}

HttpRequest MakeHttpRequest(const QZWebRequest::Configuration& configuration, const std::string& url) {
    HttpRequest request{url, configuration.RequestType, configuration.Headers};
    request.maxResponseBytes = configuration.MaxResponseBytes;
    if (request.method != HttpMethod::Post) return request;

    const bool isRaw = !Trim(configuration.RequestBody).empty();
    request.form = configuration.FormData;
    request.body = isRaw ? configuration.RequestBody : Url::Escape(configuration.RequestBody);
    request.contentType = isRaw ? configuration.ContentType : "application/x-www-form-urlencoded";
    return request;
}

} // namespace

QZWebRequestInternal::QZWebRequestInternal(QZWebRequest::Configuration given)
    : configuration(std::move(given)), sentUrl(configuration.Url) {
    const std::string region = ForcedRegion();
    if (region.empty() || sentUrl.empty()) return;
    sentUrl = QZWebRequestUtils::AddParametersToUrl(sentUrl, {{std::string(ForcedRegionParameter), region}});
    logger.Info("Added the parameter {}={}: {}", ForcedRegionParameter, region, MaskUrl(sentUrl));
}

void QZWebRequestInternal::StartRequest() {
    if (std::exchange(wasStarted, true)) return;
    state = QZWebRequestState::Pending;
    QZWebRequestManager::Instance()->StartRequest(shared_from_this());
}

void QZWebRequestInternal::StopRequest() {
    if (state != QZWebRequestState::Pending) return;
    state = QZWebRequestState::None;
    transfer.Abort();
    QZWebRequestManager::Instance()->StopRequest(shared_from_this());
}

void QZWebRequestInternal::SendAttempt() {
    ++attempts;
    bytesMoved = 0;
    stalledFrames = 0;
    transfer = Http::Send(MakeHttpRequest(configuration, sentUrl));
}

void QZWebRequestInternal::CheckProgress() {
    if (state != QZWebRequestState::Pending) return;
    if (transfer.IsDone()) {
        state = QZWebRequestState::Completed;
        LogOutcome();
        HandleOnRequestDone(transfer.Response().error);
        return;
    }
    const bool hasMoved = std::exchange(bytesMoved, transfer.BytesMoved()) != transfer.BytesMoved();
    stalledFrames = hasMoved ? 0 : stalledFrames + 1;
    ++runningFrames;

    const int stallLimit = RequestTimeOut + RequestTimeOutStep * (attempts - 1);
    const bool isOutOfTime = configuration.TimeLimit && runningFrames * Time::StepSeconds >= *configuration.TimeLimit;
    if (isOutOfTime) RequestAttemptsLimit = attempts;
    if (isOutOfTime || stalledFrames >= stallLimit * Time::FramesPerSecond) HandleOnRequestTimeOut();
}

void QZWebRequestInternal::LogOutcome() const {
    const HttpResponse& response = transfer.Response();
    if (response.Succeeded()) {
        if (QZLogger::IsEnabled())
            logger.Info("Url: {} | Response Code:{} | Response Data: {}", MaskUrl(sentUrl), response.status,
                        MaskBody(response.body));
        return;
    }
    const std::string line =
        fmt::format("IsNetworkError: {} | IsHttpError: {} | ErrorInfo: {} | Url: {}", response.isNetworkError,
                    response.IsHttpError(), response.error, MaskUrl(sentUrl));
    // Being offline, or having no backend at all, is nobody's fault.
    if (response.IsHttpError())
        logger.Error("{}", line);
    else if (sentUrl.empty())
        logger.Info("{}", line);
    else
        logger.Warning("{}", line);
}

void QZWebRequestInternal::HandleOnRequestTimeOut() {
    transfer.Abort();
    if (attempts >= RequestAttemptsLimit) {
        state = QZWebRequestState::Timeout;
        logger.Warning("Request timed out. Url: {}", MaskUrl(sentUrl));
        HandleOnRequestDone("The request timed out.");
        return;
    }
    logger.Info("Request timed out and will restart. Restart count: {}. Url: {}", attempts, MaskUrl(configuration.Url));
    OnRequestWillRestart.Raise(attempts);
    if (state == QZWebRequestState::Pending) SendAttempt();
}

void QZWebRequestInternal::HandleOnRequestDone(std::string error) {
    // A handler may drop the last handle of this request.
    const std::shared_ptr<QZWebRequestInternal> self = shared_from_this();
    const HttpResponse& response = transfer.Response();
    const QZWebRequestResponseData data{.ResponseCode = response.status,
                                        .RequestUrl = configuration.Url,
                                        .HasError = !response.Succeeded() || !Trim(error).empty(),
                                        .ErrorMessage = std::move(error),
                                        .ResponseHeaders = response.headers,
                                        .UriData = sentUrl,
                                        .CustomData = configuration.CustomData,
                                        .WebRequest = transfer};
    configuration = {};
    transfer = {};
    QZWebRequestManager::Instance()->StopRequest(self);
    OnRequestDone.Raise(data);
    // A handler may hold the request's handle.
    OnRequestDone.Clear();
}

void QZWebRequestManager::Describe(Type<QZWebRequestManager>& type) {
    type.Base<Component>();
}

void QZWebRequestManager::StartRequest(std::shared_ptr<QZWebRequestInternal> request) {
    waiting.push_back(std::move(request));
    TryStartNextPendingRequest();
}

void QZWebRequestManager::StopRequest(const std::shared_ptr<QZWebRequestInternal>& request) {
    std::erase(running, request);
    std::erase(waiting, request);
    TryStartNextPendingRequest();
}

void QZWebRequestManager::TryStartNextPendingRequest() {
    if (waiting.empty() || Count(running) >= ConcurrentRequestsCount) return;
    running.push_back(std::move(waiting.front()));
    waiting.pop_front();
    running.back()->SendAttempt();
}

void QZWebRequestManager::OnFrame() {
    for (const auto& request : std::vector(running)) request->CheckProgress();
}
