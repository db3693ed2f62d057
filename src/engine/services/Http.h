#pragma once

#include "engine/base/Callback.h"
#include "engine/services/HttpTransport.h"

/// A handle to a request, safe to keep for ever. Dropping it does not end the request.
class HttpTransfer {
public:
    HttpTransfer() = default;

    /// Answered or failed. An aborted transfer is never done.
    bool IsDone() const;
    /// Sent plus received: a transfer has stalled while this stands still.
    std::uint64_t BytesMoved() const;
    /// Status 0 and no body until it is done.
    const HttpResponse& Response() const;
    /// Its callback will not come.
    void Abort();

private:
    friend class Http;
    friend class HttpClient;
    struct State;

    std::shared_ptr<State> state;
};

/// Requests over http and https, with certificates checked. There is no time-out: watch `BytesMoved`.
class Http {
public:
    /// Never finishes in the frame that sent it. An empty or foreign address, and a device without a network,
    /// give a network error in the next frame with no connection made. When `onDone`'s owner goes, so does the request.
    static HttpTransfer Send(const HttpRequest& request, Callback<const HttpResponse&> onDone = {});

    /// Until a run is given a transport, it has no network.
    static void SetTransport(std::unique_ptr<HttpTransport> transport);
};
