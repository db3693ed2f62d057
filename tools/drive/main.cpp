#include "app/Driver.h"
#include "engine/data/Json.h"

#include <csignal>
#include <iostream>

namespace {

/// A signal then ends the wait for input, and the game leaves the normal way.
void LetSignalsInterrupt() {
    struct sigaction action {};
    action.sa_handler = [](int) { close(STDIN_FILENO); };
    for (const int signal : {SIGINT, SIGTERM, SIGPIPE}) sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere-drive", [&] {
        const auto options = GameOptions::Parse(argc, argv, GameOptions::Program::Driver);
        if (!options) return 0;
        LetSignalsInterrupt();
        Driver driver(*options);
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
            std::cout << Json::Write(driver.Execute(line)) << std::endl;
        return 0;
    });
}
