/*
 * Runs the browser as a child process behind the Browser interface. Commands and notices travel
 * over a socket pair through BrowserChannel, while the page's picture lies in a memory file that
 * both processes hold. A Frame notice makes Receive copy the picture, and FrameTaken then tells
 * the browser that the file is free again. If the socket pair or the child cannot be made, reading
 * from the channel fails and Receive reports Gone.
 */
#include "platform/webview/BrowserProcess.h"

#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/drawing/Bitmap.h"
#include "engine/services/Files.h"
#include "platform/webview/BrowserChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

std::string Program() {
    return Assets::ProgramFolder() + "/oddmere-browser";
}

/// Owns a descriptor, under a number that cannot collide with those that the child is given.
class Descriptor {
public:
    // Numbers from 5 up keep clear of 3 and 4. Were the picture file at 3, the first dup2 in Spawn
    // would overwrite it before the second could copy it.
    explicit Descriptor(int given) : number(::fcntl(given, F_DUPFD_CLOEXEC, BrowserChannel::PictureDescriptor + 1)) {
        ::close(given);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    const int number;
};

pid_t Spawn(std::vector<std::string> command, const Descriptor& socket, const Descriptor& picture) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A descriptor of -1, left by a call that failed, is refused here. Spawn then returns 0, which
    // stands for no child.
    const bool isHandedOver =
        posix_spawn_file_actions_adddup2(&files, socket.number, BrowserChannel::SocketDescriptor) == 0 &&
        posix_spawn_file_actions_adddup2(&files, picture.number, BrowserChannel::PictureDescriptor) == 0;
    posix_spawn_file_actions_addclosefrom_np(&files, BrowserChannel::PictureDescriptor + 1);

    pid_t child = 0;
    if (!isHandedOver || posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) != 0) child = 0;
    posix_spawn_file_actions_destroy(&files);
    return child;
}

/// The browser ends by itself when its socket closes, once it has cleared what it was asked to.
void Reap(pid_t child) {
    // Looks up to 100 times, 50 ms apart. Any answer but 0 means that the child has been collected
    // or cannot be waited for.
    for (auto waited = 0ms; waited < 5s; waited += 50ms) {
        if (::waitpid(child, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(50ms);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

class BrowserProcess : public Browser {
public:
    BrowserProcess(std::array<int, 2> ends, bool isInspectable, std::chrono::milliseconds patience)
        : socket(ends[0]), pictureFile(::memfd_create("page", MFD_CLOEXEC)), channel(socket.number),
          patience(patience) {
        ::fcntl(socket.number, F_SETFL, O_NONBLOCK);
        std::vector<std::string> command{Program(), Device::CacheFolder() / "web"};
        if (isInspectable) command.push_back("--inspect");
        // The temporary Descriptor closes the game's copy of the browser's end once Spawn is done.
        // If it stayed open, the socket would not report that the browser has gone.
        child = Spawn(std::move(command), Descriptor(ends[1]), pictureFile);
    }
    ~BrowserProcess() override {
        // The socket closes only after this body, when the members are destroyed, so the waiting
        // is left to a thread that needs nothing but the process number.
        if (child) std::thread(Reap, child).detach();
    }

    void Send(const BrowserCommand& command) override { channel.Send(command); }

    std::optional<BrowserNotice> Receive(Bitmap& picture) override {
        std::optional<BrowserNotice> notice = channel.ReceiveNotice();
        if (!notice && !channel.IsOpen()) return BrowserNotice{BrowserNotice::Kind::Gone};
        if (!notice && patience > 0ms) {
            // Waits for traffic without reading it; what arrives is returned by a later call.
            pollfd readable{socket.number, POLLIN, 0};
            ::poll(&readable, 1, int(patience.count()));
        }
        if (notice && notice->kind == BrowserNotice::Kind::Frame) TakeFrame(notice->a, notice->b, picture);
        return notice;
    }

private:
    void TakeFrame(int width, int height, Bitmap& picture) {
        if (width > 0 && height > 0 && width <= Bitmap::MaxSide && height <= Bitmap::MaxSide) {
            if (picture.Width() != width || picture.Height() != height) picture = Bitmap(width, height);
            const std::span<Bitmap::Pixel> pixels = picture.EditPixels();
            if (::pread(pictureFile.number, pixels.data(), pixels.size_bytes(), 0) < 0) picture = {};
        }
        // Sent even when the size is refused or the read fails, since the browser leaves the file
        // alone while the game is reading.
        channel.Send(BrowserCommand{BrowserCommand::Kind::FrameTaken});
    }

    Descriptor socket, pictureFile;
    BrowserChannel channel;
    std::chrono::milliseconds patience;
    pid_t child = 0;
};

} // namespace

bool CanStartBrowserProcess() {
    return Files::Exists(Program()) && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

std::unique_ptr<Browser> StartBrowserProcess(bool isInspectable, std::chrono::milliseconds patience) {
    std::array ends{-1, -1};
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    return std::make_unique<BrowserProcess>(ends, isInspectable, patience);
}
