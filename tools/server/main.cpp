// oddmere-server [--china] [--port N] [CONFIG-FILE]: a sample backend on this computer, until Ctrl+C.
#include "server/LoopbackServer.h"

#include <csignal>
#include <fstream>
#include <iostream>

namespace {

// Returns after SIGINT or SIGTERM; bad arguments and failures to listen or write leave as
// exceptions.
void Serve(const std::vector<std::string>& arguments) {
    bool isInChina = false;
    int port = 0;
    std::string configFile = "loopback.yaml";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--china")
            isInChina = true;
        else if (arguments[i] == "--port" && i + 1 < arguments.size())
            port = std::stoi(arguments[++i]);
        else if (!arguments[i].starts_with('-'))
            configFile = arguments[i];
        else
            throw std::runtime_error("usage: oddmere-server [--china] [--port N] [CONFIG-FILE]");
    }

    // Before the server's threads start, so that they leave these signals to this one.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    LoopbackServer server(port);
    server.PlacePlayerIn(isInChina ? LoopbackServer::Region::China : LoopbackServer::Region::Global);
    // Written only once the server is listening, because with port 0 the address in it isn't known
    // earlier.
    if (!(std::ofstream(configFile) << server.Config())) throw std::runtime_error("cannot write " + configFile);
    std::cout << "Serving at " << server.Address() << ". Start the game with --config " << configFile << std::endl;
    int received = 0;
    // Blocked signals stay pending, so one that came during the setup is taken here too. Leaving
    // the function then destroys the server, which ends its threads.
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Serve({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        std::cerr << "oddmere-server: " << failure.what() << '\n';
        // A normal stop falls off the end of main and so gives 0.
        return 2;
    }
}
