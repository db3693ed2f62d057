#pragma once

#include "engine/data/Yaml.h"
#include "engine/services/Http.h"
#include "platform/http/CurlTransport.h"
#include "server/LoopbackServer.h"
#include "shell/framework/QZBase.h"
#include "support/InterfaceTest.h"

#include <chrono>

/// The framework with the sample backend behind it, over real HTTP.
class BackendTest : public InterfaceTest {
protected:
    using Reply = LoopbackServer::Reply;

    /// A new run that is pointed at the server. `settings` is laid over its sample configuration.
    void Connect(std::string_view settings = "{}") {
        options.settings = Yaml::Parse(server.Config(), "config");
        options.settings.Overlay(Yaml::Parse(settings, "settings"));
        Restart();
        Http::SetTransport(MakeCurlTransport(std::chrono::milliseconds(2)));
    }
    /// As the title screen does: consent, the modules, then the backend's data.
    static void Launch() { QZBase::Instance()->LaunchUtilitiesAndModules(); }

    /// False when it has not come true within that much real time.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(90)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
        }
        return true;
    }

    LoopbackServer server;
};
