/*
 * Starts a program in a session of its own and watches it for a short while. StartDetached has
 * Spawn create the child, then a detached thread runs EndsWell, which blocks until the child ends.
 * The result comes back through a future, so the caller waits at most about `watchTime` while the
 * thread may go on much longer.
 */
#include "platform/system/Process.h"

#include <fcntl.h>
#include <future>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::optional<pid_t> Spawn(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Standard output and error stay shared, but everything from descriptor 3 up is closed, so the
    // child inherits none of the game's files or sockets.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error ? std::nullopt : std::optional(child);
}

bool EndsWell(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool StartDetached(const std::vector<std::string>& command, std::chrono::milliseconds watchTime) {
    const auto child = Spawn(command);
    if (!child) return false;

    // The thread also collects the child when it ends much later.
    std::packaged_task watch(EndsWell);
    std::future<bool> endedWell = watch.get_future();
    std::thread(std::move(watch), *child).detach();
    // Still running when the time is up counts as success. A future from a packaged_task does not
    // block when it is destroyed, as one from std::async would.
    return endedWell.wait_for(watchTime) == std::future_status::timeout || endedWell.get();
}
