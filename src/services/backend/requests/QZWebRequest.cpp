#include "services/backend/requests/QZWebRequest.h"

#include "services/backend/requests/QZWebRequestManager.h"

QZWebRequest::GetRequestConfiguration::GetRequestConfiguration(std::string url, HttpHeaders headers)
    : Configuration{std::move(url), std::move(headers), HttpMethod::Get} {}

QZWebRequest::PostRequestConfiguration::PostRequestConfiguration(std::string url, std::string body,
                                                                 std::string contentType)
    : PostRequestConfiguration(std::move(url), {}, std::move(body), std::move(contentType)) {}

QZWebRequest::PostRequestConfiguration::PostRequestConfiguration(std::string url, HttpHeaders headers, std::string body,
                                                                 std::string contentType)
    : Configuration{std::move(url), std::move(headers), HttpMethod::Post} {
    RequestBody = std::move(body);
    ContentType = std::move(contentType);
}

QZWebRequest::PostRequestConfiguration::PostRequestConfiguration(std::string url, HttpHeaders headers,
                                                                 std::vector<HttpFormSection> formData)
    : Configuration{std::move(url), std::move(headers), HttpMethod::Post} {
    FormData = std::move(formData);
}

QZWebRequest::QZWebRequest(Configuration configuration, DoneCallback onDone) {
    const bool autoStart = configuration.AutoStart;
    request = std::make_shared<QZWebRequestInternal>(std::move(configuration));
    if (onDone) request->OnRequestDone.Add(std::move(onDone));
    if (autoStart) request->StartRequest();
}

QZWebRequestState QZWebRequest::State() const {
    return request ? request->State() : QZWebRequestState::None;
}

void QZWebRequest::StartRequest() const {
    if (request) request->StartRequest();
}

void QZWebRequest::StopRequest() const {
    if (request) request->StopRequest();
}

void QZWebRequest::SetRequestRequestAttemptsLimit(int limit) const {
    if (request) request->RequestAttemptsLimit = limit;
}

Event<const QZWebRequestResponseData&>& QZWebRequest::OnRequestDone() const {
    if (!request) FailEmptyRef();
    return request->OnRequestDone;
}

Event<int>& QZWebRequest::OnRequestWillRestart() const {
    if (!request) FailEmptyRef();
    return request->OnRequestWillRestart;
}
