// oddmere-browser DATA-FOLDER [--inspect]: shows one web page for the game, which starts it.
// It is a program of its own so that the game neither loads a browser engine nor dies with one.
#include "OffscreenPage.h"

#include <fcntl.h>

namespace {

/// Containers, and some hardened systems, forbid what WebKit's sandbox is made of; it would then show nothing.
bool CanSandbox() {
    int status = 0;
    char* complaints = nullptr;
    const bool hasRun = g_spawn_command_line_sync("bwrap --unshare-all --ro-bind / / --proc /proc --dev /dev true",
                                                  nullptr, &complaints, &status, nullptr);
    g_free(complaints);
    return hasRun && status == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || ::fcntl(BrowserChannel::SocketDescriptor, F_SETFD, FD_CLOEXEC) < 0 ||
        ::fcntl(BrowserChannel::PictureDescriptor, F_SETFD, FD_CLOEXEC) < 0) {
        g_printerr("oddmere-browser: only the game starts this program\n");
        return 2;
    }
    const bool isInspectable = argc > 2 && std::string_view(argv[2]) == "--inspect";
    if (isInspectable) g_setenv("WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:9222", true);
    // Drawn in software, pixel for pixel: the picture has to be read back anyway.
    g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", true);
    g_setenv("GDK_SCALE", "1", true);
    g_setenv("NO_AT_BRIDGE", "1", true);
    g_setenv("WEBKIT_A11Y_BUS_ADDRESS", "", true);
    if (!gtk_init_check(nullptr, nullptr)) {
        g_printerr("oddmere-browser: there is no display\n");
        return 1;
    }

    OffscreenPage page(argv[1], CanSandbox(), isInspectable);
    gtk_main();
}
