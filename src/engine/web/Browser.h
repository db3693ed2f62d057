#pragma once

#include <optional>
#include <string>
#include <string_view>

class Bitmap;

/// What the game asks of a browser. Positions and lengths are pixels of the page's picture, from its top left.
struct BrowserCommand {
    enum class Kind {
        Load, ///< `text` is a web address
        Reload,
        GoBack,
        GoForward,
        SetUserAgent,   ///< to `text`
        Resize,         ///< to `x` by `y`, with the page zoomed to `a` percent
        RunScript,      ///< `text`, whose result is reported under the number `a`
        ClearCookies,   ///< finished before the next command
        CleanCache,     ///< likewise
        SetContextMenu, ///< on when `a` is 1
        Tap,            ///< at `x`, `y`
        Scroll,         ///< what lies under `x`, `y`, by `a` to the right and `b` downwards
        Type,           ///< `text`
        PressKey,       ///< the one that X11 calls `text`
        FrameTaken,     ///< between a browser's own two ends
    };

    Kind kind = Kind::Reload;
    std::string text{};
    int x = 0, y = 0, a = 0, b = 0;
};

/// What a browser tells the game.
struct BrowserNotice {
    enum class Kind {
        UserAgent,    ///< `text` is the browser's own
        PageStarted,  ///< of `url`
        PageFinished, ///< of `url`, with the HTTP status `a`
        PageFailed,   ///< of `url`, with the HTTP status or the browser's error code `a`
        History,      ///< `a` is 1 when it can go back, `b` when it can go forward
        Message,      ///< the page at `url` navigated to `text`, which is on the app's scheme
        ScriptResult, ///< of script `a`: `text`, with `b` 0 for success
        CloseRequested,
        ContentEnded, ///< the page's process died; a reload starts another
        Gone,         ///< the whole browser died, and this is its last notice
        Frame,        ///< between a browser's own two ends: a picture of `a` by `b` is ready
    };

    Kind kind = Kind::Gone;
    std::string text{};
    std::string url{};
    int a = 0, b = 0;
};

/// A browser engine that shows one page off screen: a real one, or a test's script. Neither call ever blocks.
class Browser {
public:
    /// Addresses on this scheme are not loaded but reported as messages.
    static constexpr std::string_view MessageScheme = "oddmere";

    virtual ~Browser() = default;

    virtual void Send(const BrowserCommand& command) = 0;
    /// The next notice. Draws the page into `picture` when it has changed.
    virtual std::optional<BrowserNotice> Receive(Bitmap& picture) = 0;
};
