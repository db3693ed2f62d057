/*
 * Sends requests through a replaceable transport and delivers the answers from a step in each
 * frame. Sending opens a connection and lists the transfer; polling then watches it until a
 * response is there, stores that and calls back. Handles and the client share one state, so
 * dropping a handle changes nothing. A transfer with a connection is under way, and one without is
 * finished or aborted and leaves the list at the next poll.
 */
#include "engine/services/Http.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/services/Url.h"
#include "engine/timing/Time.h"

#include <algorithm>

struct HttpTransfer::State {
    std::unique_ptr<HttpConnection> connection;
    Callback<const HttpResponse&> onDone;
    std::int64_t frameSent = 0;
    std::uint64_t bytesMoved = 0;
    HttpResponse response;
    bool isDone = false;
};

namespace {

/// Stands for a request that is not sent.
class RefusedConnection : public HttpConnection {
public:
    explicit RefusedConnection(std::string reason) : reason(std::move(reason)) {}

    std::uint64_t BytesMoved() const override { return 0; }
    std::optional<HttpResponse> TakeResponse() override { return HttpResponse::NetworkError(reason); }

private:
    std::string reason;
};

bool HasControlCharacter(std::string_view text) {
    // A line break in a header would end it and begin another, so the text is checked before it
    // reaches the transport. Tabs are allowed in headers.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\t'; });
}

bool HasBrokenHeader(const HttpRequest& request) {
    return HasControlCharacter(request.contentType) || std::ranges::any_of(request.headers, [](const auto& header) {
               return HasControlCharacter(header.first) || HasControlCharacter(header.second);
           });
}

} // namespace

/// The run's transport and the transfers that are on their way.
class HttpClient {
public:
    ~HttpClient() { AbortAll(); }

    void SetTransport(std::unique_ptr<HttpTransport> newTransport) {
        // The open connections came from the old transport, so they are ended before it is
        // destroyed.
        AbortAll();
        transport = std::move(newTransport);
    }

    void Start(const HttpTransfer& transfer, const HttpRequest& request) {
        try {
            transfer.state->connection = Open(request);
        } catch (const std::exception& refusal) {
            transfer.state->connection = std::make_unique<RefusedConnection>(refusal.what());
        }
        transfers.push_back(transfer);
    }

    void Poll() {
        if (transfers.empty()) return;
        if (transport) transport->Poll();
        // Runs over a copy, because a callback may send a new request or change the transport, and
        // both alter the list.
        for (HttpTransfer& transfer : std::vector(transfers)) Follow(transfer);
        std::erase_if(transfers, [](const HttpTransfer& transfer) { return !transfer.state->connection; });
    }

private:
    std::unique_ptr<HttpConnection> Open(const HttpRequest& request) {
        if (request.url.empty()) Fail("No address is configured");
        if (!Url::Parse(request.url).IsWeb() || HasControlCharacter(request.url)) Fail("Not an http or https address");
        if (HasBrokenHeader(request)) Fail("A header holds a control character");
        if (!transport || Device::Profile().reachability == Reachability::None) Fail("There is no network");
        return transport->Open(request);
    }

    static void Follow(HttpTransfer& transfer) {
        HttpTransfer::State& state = *transfer.state;
        // An empty callback here means that its owner is gone, as Send gives each transfer one
        // that is not empty.
        if (!state.onDone) transfer.Abort();
        // A request sent earlier in this frame waits for the next one, even if its response is
        // ready.
        if (!state.connection || state.frameSent == Time::Frame()) return;

        // Read before the connection goes, so the handle keeps the final count.
        state.bytesMoved = state.connection->BytesMoved();
        auto response = state.connection->TakeResponse();
        if (!response) return;
        state.connection.reset();
        state.response = std::move(*response);
        if (state.response.IsHttpError()) state.response.error = fmt::format("HTTP status {}", state.response.status);
        state.isDone = true;
        // The callback is taken out before it runs, so it comes once and may abort its own
        // transfer without destroying itself. The response and isDone are already set for it to
        // see.
        std::exchange(state.onDone, nullptr)(state.response);
    }

    void AbortAll() {
        for (HttpTransfer& transfer : std::exchange(transfers, {})) transfer.Abort();
    }

    std::unique_ptr<HttpTransport> transport;
    std::vector<HttpTransfer> transfers;
};

namespace {

constinit PerRun<HttpClient> client;
const FrameStep step(FramePhase::Services, [] { client->Poll(); });

} // namespace

bool HttpTransfer::IsDone() const {
    return state && state->isDone;
}

std::uint64_t HttpTransfer::BytesMoved() const {
    return state ? state->bytesMoved : 0;
}

const HttpResponse& HttpTransfer::Response() const {
    static const HttpResponse none;
    return state ? state->response : none;
}

// The client's list is left alone, so this can be called during a poll. A response that has
// already come stays readable.
void HttpTransfer::Abort() {
    if (!state) return;
    state->connection.reset();
    state->onDone = nullptr;
}

HttpTransfer Http::Send(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
    HttpTransfer transfer;
    transfer.state = std::make_shared<HttpTransfer::State>();
    transfer.state->onDone = onDone.Body() ? std::move(onDone) : Callback<const HttpResponse&>(nullptr, [] {});
    transfer.state->frameSent = Time::Frame();
    client->Start(transfer, request);
    return transfer;
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    client->SetTransport(std::move(transport));
}
