#pragma once

#include "engine/Prelude.h"
#include "engine/debug/DebugPanel.h"

/// Switches the testers' log strip on and off.
namespace QZKestovaDebug {

/// Whether there is a strip.
bool IsDebugEnabled();
void EnableDebugging();
void DisableDebugging();

} // namespace QZKestovaDebug

/// The testers' log strip at the bottom of the screen: the last thousand entries of the log, coloured by kind, with
/// filters by kind, repeats folded into one, and a tap on an entry to unfold its details. Only one exists at a time.
class QZKestovaDebugConsole : public DebugPanel {
public:
    static constexpr std::string_view ObjectName = "FennickDebugConsole";
    static constexpr int maxEntries = 1000;
    static constexpr Vec2 defaultResolution{1280, 800};
    static constexpr float WINDOW_MARGIN_X = 10;
    static constexpr float WINDOW_MARGIN_Y = 10;

    /// Which kinds of entry a switch lets through.
    struct LogMask {
        bool message = true;
        bool warning = true;
        bool error = true;

        bool Filter(LogLevel level) const;
    };
    struct Entry {
        std::string key;
        std::string log;
        /// With a blank at the start of each line.
        std::string logSpaced;
        std::string stacktrace;
        /// With a tab at the start of each line.
        std::string stacktraceTabed;
        LogLevel type = LogLevel::Info;
        bool expanded = false;
    };
    /// Where the strip lies on a screen of that size, in pixels with y up, and the size of its text.
    struct Layout {
        Rect strip;
        int fontSize = 0;
        Rect showButton;
    };

    static void Describe(Type<QZKestovaDebugConsole>& type);
    static Ref<QZKestovaDebugConsole> Instance();
    static Layout LayoutFor(Vec2 screen);
    static Color TypeColor(LogLevel level);

    void ShowDebug() { isVisible = true; }
    void HideDebug() { isVisible = false; }
    bool IsVisible() const { return isVisible; }
    void Clear();
    void ScrollToBottom();
    void CaptureLog(const std::string& log, const std::string& stacktrace, LogLevel type);

    const std::deque<Entry>& Entries() const { return entries; }
    /// The entries that are listed: with collapse on, the first of each distinct one.
    std::vector<const Entry*> ListedEntries() const;
    int MessageCount() const { return messageCount; }
    int WarningCount() const { return warningCount; }
    int ErrorCount() const { return errorCount; }
    /// The counts that the filter buttons show.
    std::array<int, 3> DrawCounts() const;
    bool collapse = false;
    bool autoScroll = true;
    LogMask captureLogMask;
    LogMask filterLogMask;
    LogMask autoShowOnLogMask{false, false, false};

    void OnCreated() override;
    void OnDestroyed() override;
    void OnGui(DebugGui& gui) override;

private:
    void Capture(LogLevel level, const std::string& message);
    void DrawGUI(DebugGui& gui, Vec2 ratio);
    int& CountOf(LogLevel level);

    int windowheight = 150;
    std::deque<Entry> entries;
    int messageCount = 0;
    int warningCount = 0;
    int errorCount = 0;
    std::optional<float> scrollTo;
    float scrollPosition = 0;
    bool isVisible = true;
    bool isDuplicate = false;
};

/// A small window for testers that shows the frame rate of the last half second: green from 30, red above 10, and
/// yellow below. It can be dragged.
class FramesPerSecond : public DebugPanel {
public:
    static void Describe(Type<FramesPerSecond>& type);

    const std::string& Text() const { return sFPS; }
    Color TextColor() const { return color; }
    /// Takes the frames counted since the last time.
    void Measure();

    void OnCreated() override;
    void OnFrame() override;
    void OnGui(DebugGui& gui) override;

private:
    /// From the top left, as a tester would say where it is.
    Rect startRect{{10, 10}, {85, 60}};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 2;
    float accum = 0;
    int frames = 0;
    Color color = Color::White();
    std::string sFPS;
};
