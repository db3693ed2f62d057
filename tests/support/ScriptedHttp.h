#pragma once

#include "engine/services/HttpTransport.h"

/// A network that answers as the test says, without sockets. It lasts until the end of the run.
class ScriptedHttp : public HttpTransport {
public:
    struct Exchange {
        HttpRequest request;
        /// Raise it to keep the transfer from stalling.
        std::uint64_t bytesMoved = 0;
        /// Set it to finish the transfer in the next frame.
        std::optional<HttpResponse> response{};
        /// False once the transfer has finished or was aborted.
        bool isOpen = true;
    };

    static ScriptedHttp& Install();

    /// From now on, answers the requests whose address contains `part`. The latest rule that fits wins;
    /// a request that none fits hangs.
    void Answer(std::string part, HttpResponse response);
    void Answer(std::string part, int status, std::string body);

    /// Every request so far, oldest first.
    int Count() const { return int(exchanges.size()); }
    Exchange& operator[](int index) { return *exchanges.at(index); }

    std::unique_ptr<HttpConnection> Open(const HttpRequest& request) override;
    void Poll() override {}

private:
    std::vector<std::pair<std::string, HttpResponse>> rules;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};
