#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

/// One section of a multipart form. With a `fileName` it is sent as a file.
struct HttpFormSection {
    std::string name{};
    std::string data{};
    std::string fileName{};
    std::string contentType{};
};

struct HttpRequest {
    std::string url{};
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers{};
    /// The raw body of a POST, and its type. A "Content-Type" among the headers wins.
    std::string body{};
    std::string contentType{};
    /// When there are sections, a POST sends them instead of the body.
    std::vector<HttpFormSection> form{};
    /// A longer answer fails the transfer.
    size_t maxResponseBytes = 32 * 1024 * 1024;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body{};
    HttpHeaders headers{};
    /// Empty on success; says what went wrong for a network error and for an error status alike.
    std::string error{};
    /// No complete answer arrived.
    bool isNetworkError = false;

    static HttpResponse NetworkError(std::string error);

    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !isNetworkError && !IsHttpError(); }
    /// Header names compare without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// One request on its way. Destroying it aborts the request.
class HttpConnection {
public:
    virtual ~HttpConnection() = default;

    /// Sent plus received.
    virtual uint64_t BytesMoved() const = 0;
    /// The answer, once, when it is complete or has failed.
    virtual std::optional<HttpResponse> TakeResponse() = 0;
};

/// What carries `Http`'s requests: the network, or a test's script. It outlives its connections.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpConnection> Open(const HttpRequest& request) = 0;
    /// Moves the open connections along; called once a frame while there are any.
    virtual void Poll() = 0;
};
