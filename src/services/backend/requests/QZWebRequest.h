#pragma once

#include "engine/Prelude.h"
#include "engine/services/Http.h"

class QZWebRequestInternal;

NAMED_ENUM(QZWebRequestState, None, Pending, Timeout, Completed);

/// How a request ended.
struct QZWebRequestResponseData {
    const std::string& TextData() const { return WebRequest.Response().body; }
    const std::string& BinaryData() const { return WebRequest.Response().body; }

    /// 0 when no server answered.
    std::int64_t ResponseCode = 0;
    /// As the caller gave it.
    std::string RequestUrl;
    /// A network error, an error status, or a transfer that stalled for good.
    bool HasError = false;
    std::string ErrorMessage;
    HttpHeaders ResponseHeaders;
    /// What was really asked for.
    std::string UriData;
    std::string CustomData;
    HttpTransfer WebRequest;
};

/// An HTTP request of the framework. It waits its turn among the others, is sent again when it stalls, and never
/// ends in the frame that made it. This is a handle, which may be empty: dropping it leaves the request running.
///
///     QZWebRequest(QZWebRequest::GetRequestConfiguration(url), {this, &News::HandleOnPictureLoaded});
class QZWebRequest {
public:
    using DoneCallback = Callback<const QZWebRequestResponseData&>;

    struct Configuration {
        std::string Url;
        HttpHeaders Headers;
        HttpMethod RequestType = HttpMethod::Get;
        /// Not sent, but handed back with the response.
        std::string CustomData;
        bool AutoStart = true;
        /// Seconds from the first attempt after which even a transfer that still trickles counts as failed.
        std::optional<float> TimeLimit;
        size_t MaxResponseBytes = HttpRequest().maxResponseBytes;

        // For a POST. When there are form sections, they are sent instead of the body.
        std::string RequestBody;
        std::string ContentType;
        std::vector<HttpFormSection> FormData;
    };
    struct GetRequestConfiguration : Configuration {
        explicit GetRequestConfiguration(std::string url, HttpHeaders headers = {});
    };
    struct PostRequestConfiguration : Configuration {
        PostRequestConfiguration(std::string url, std::string body, std::string contentType);
        PostRequestConfiguration(std::string url, HttpHeaders headers, std::string body, std::string contentType);
        PostRequestConfiguration(std::string url, HttpHeaders headers, std::vector<HttpFormSection> formData);
    };

    QZWebRequest() = default;
    explicit QZWebRequest(Configuration configuration, DoneCallback onDone = {});

    explicit operator bool() const { return request != nullptr; }
    QZWebRequestState State() const;

    void StartRequest() const;
    /// Nothing is reported, and the request cannot be started again. An empty handle ignores this.
    void StopRequest() const;
    /// How often a stalling transfer is sent in all; 3 at first.
    void SetRequestRequestAttemptsLimit(int limit) const;

    Event<const QZWebRequestResponseData&>& OnRequestDone() const;
    /// With the attempts made so far.
    Event<int>& OnRequestWillRestart() const;

private:
    std::shared_ptr<QZWebRequestInternal> request;
};
