/*
 * Keeps every opened request as an exchange that the test can reach, and hands the HTTP code a
 * connection that only looks at that exchange, so what the test sets there later is what the
 * transfer reports.
 */
#include "support/ScriptedHttp.h"

#include "engine/base/Strings.h"
#include "engine/services/Http.h"

namespace {

class ScriptedConnection : public HttpConnection {
public:
    explicit ScriptedConnection(ScriptedHttp::Exchange& exchange) : exchange(exchange) {}
    ~ScriptedConnection() override { exchange.isOpen = false; }

    std::uint64_t BytesMoved() const override { return exchange.bytesMoved; }
    std::optional<HttpResponse> TakeResponse() override { return exchange.response; }

private:
    ScriptedHttp::Exchange& exchange;
};

} // namespace

ScriptedHttp& ScriptedHttp::Install() {
    auto transport = std::make_unique<ScriptedHttp>();
    // Taken before the move, which leaves the pointer empty.
    ScriptedHttp& installed = *transport;
    Http::SetTransport(std::move(transport));
    return installed;
}

void ScriptedHttp::Answer(std::string part, HttpResponse response) {
    rules.emplace_back(std::move(part), std::move(response));
}

void ScriptedHttp::Answer(std::string part, int status, std::string body) {
    Answer(std::move(part), {.status = status, .body = std::move(body)});
}

std::unique_ptr<HttpConnection> ScriptedHttp::Open(const HttpRequest& request) {
    // Held by pointer, so the connection's reference stays good when the vector grows.
    Exchange& exchange = *exchanges.emplace_back(std::make_unique<Exchange>(Exchange{request}));
    // Runs through all the rules without stopping, so a later match overwrites an earlier one.
    for (const auto& [part, response] : rules)
        if (ContainsText(request.url, part)) exchange.response = response;
    return std::make_unique<ScriptedConnection>(exchange);
}
