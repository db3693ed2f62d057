/*
 * Keeps captured log entries in a bounded queue and draws them as an on-screen strip, next to a
 * separate frame rate window. An entry arrives from the engine's log, passes the capture mask, and
 * goes into the queue along with a counter for its kind; each drawing pass then works out the list
 * and the button labels from that state. Scrolling is asked for through a stored request that the
 * next drawing pass uses up. The console hooks into the log when created and unhooks when
 * destroyed, while a duplicate does neither.
 */
#include "services/guard/qa/QZKestovaDebugConsole.h"

#include "engine/drawing/Screen.h"

#include <cmath>

namespace {

constexpr float BaseFontSize = 15;
constexpr float NarrowButton = 50, WideButton = 75;
constexpr float ShowButtonTop = 50;
constexpr int ShowButtonHeight = 24;
constexpr Color Grey{0.6f, 0.6f, 0.6f, 1};
constexpr Color Green{0.3f, 1, 0.3f, 1};
constexpr Color Red{1, 0.35f, 0.35f, 1};
constexpr Color Yellow{1, 0.92f, 0.2f, 1};

// Scale per axis against the reference size of 1280 by 800: a screen of 2560 by 800 gives 2 and 1.
Vec2 RatioOf(Vec2 screen) {
    return screen / QZKestovaDebugConsole::defaultResolution;
}

/// The text with `lead` before it and after each of its line breaks.
std::string Indented(std::string_view text, std::string_view lead) {
    return std::string(lead) + ReplaceAll(std::string(text), "\n", "\n" + std::string(lead));
}

// Only the outer breaks go: "\n\na\nb\n" becomes "a\nb", and a text of breaks alone becomes empty.
std::string TrimLineBreaks(std::string_view text) {
    while (text.starts_with('\n')) text.remove_prefix(1);
    while (text.ends_with('\n')) text.remove_suffix(1);
    return std::string(text);
}

} // namespace

namespace QZKestovaDebug {

bool IsDebugEnabled() {
    return bool(QZKestovaDebugConsole::Instance());
}

void EnableDebugging() {
    if (!IsDebugEnabled()) Object::Create(std::string(QZKestovaDebugConsole::ObjectName))->Add<QZKestovaDebugConsole>();
}

// Destroys the whole object that EnableDebugging made, not just the component. OnDestroyed then
// detaches it from the log.
void DisableDebugging() {
    if (const Ref<QZKestovaDebugConsole> console = QZKestovaDebugConsole::Instance()) console->Self()->Destroy();
}

} // namespace QZKestovaDebug

bool QZKestovaDebugConsole::LogMask::Filter(LogLevel level) const {
    switch (level) {
    case LogLevel::Warning: return warning;
    case LogLevel::Info: return message;
    case LogLevel::Error: return error;
    }
    // A level outside the three cases is let through rather than lost.
    return true;
}

void QZKestovaDebugConsole::Describe(Type<QZKestovaDebugConsole>& type) {
    type.Base<DebugPanel>()
        .Optional("windowheight", &QZKestovaDebugConsole::windowheight)
        .Optional("collapse", &QZKestovaDebugConsole::collapse)
        .Optional("autoScroll", &QZKestovaDebugConsole::autoScroll);
}

// Only looks the console up: the result is empty until OnCreated has filled the shared slot, and
// again after OnDestroyed.
Ref<QZKestovaDebugConsole> QZKestovaDebugConsole::Instance() {
    return ExistingSingleton<QZKestovaDebugConsole>();
}

// Heights follow the vertical ratio and the font the horizontal one, while the side margins stay
// at 10 pixels. At 640 by 400 the strip runs from (10, 5) to (630, 80), the font is 7, and the
// button spans (10, 13) to (160, 25).
QZKestovaDebugConsole::Layout QZKestovaDebugConsole::LayoutFor(Vec2 screen) {
    const Vec2 ratio = RatioOf(screen);
    const float height = ratio.y * 150;
    const float bottom = WINDOW_MARGIN_Y * ratio.y;
    const Rect strip{{WINDOW_MARGIN_X, bottom}, {screen.x - WINDOW_MARGIN_X, bottom + height}};
    const float buttonTop = ShowButtonTop * ratio.y;
    const Rect button{{WINDOW_MARGIN_X, buttonTop - ShowButtonHeight * ratio.y}, {screen.x / 4, buttonTop}};
    // The cast cuts off the fraction, so a screen 80 pixels wide gives 0.9375 and thus 0. OnGui
    // raises that to 1 before use.
    return {strip, int(BaseFontSize * ratio.x), button};
}

Color QZKestovaDebugConsole::TypeColor(LogLevel level) {
    switch (level) {
    case LogLevel::Error: return Color{1, 0, 0, 1};
    case LogLevel::Warning: return Color{1, 0.92f, 0.016f, 1};
    case LogLevel::Info: return Color::White();
    }
    return Color::White();
}

void QZKestovaDebugConsole::OnCreated() {
    // A reference to the shared slot, so that the assignment at the end registers this console for
    // Instance.
    Ref<QZKestovaDebugConsole>& instance = ExistingSingleton<QZKestovaDebugConsole>();
    if (instance && instance != this) {
        // Set before the destruction, so that OnDestroyed leaves the log and the slot of the first
        // console alone.
        isDuplicate = true;
        return Self()->Destroy();
    }
    Log::OnEntry().Add(this, &QZKestovaDebugConsole::Capture);
    Self()->KeepAcrossScenes();
    instance = this;
}

void QZKestovaDebugConsole::OnDestroyed() {
    if (isDuplicate) return;
    Log::OnEntry().Remove(this, &QZKestovaDebugConsole::Capture);
    if (Ref<QZKestovaDebugConsole>& instance = ExistingSingleton<QZKestovaDebugConsole>(); instance == this)
        instance = nullptr;
}

void QZKestovaDebugConsole::Capture(LogLevel level, const std::string& message) {
    // The engine's log keeps no stack traces.
    CaptureLog(message, "", level);
}

// Gives the counter itself, to be raised or lowered in place. CaptureLog uses it both for adding
// and for dropping, which keeps the three counters in step with the queue.
int& QZKestovaDebugConsole::CountOf(LogLevel level) {
    return level == LogLevel::Warning ? warningCount : level == LogLevel::Info ? messageCount : errorCount;
}

// The capture mask comes first: a rejected entry is neither stored nor counted, and can't bring up
// the strip.
void QZKestovaDebugConsole::CaptureLog(const std::string& log, const std::string& stacktrace, LogLevel type) {
    if (!captureLogMask.Filter(type)) return;
    if (autoShowOnLogMask.Filter(type)) ShowDebug();
    if (Count(entries) >= maxEntries) {
        // The kind has to be read before the entry is popped. With 1000 entries stored, the oldest
        // leaves here and the new one brings the queue back to 1000.
        --CountOf(entries.front().type);
        entries.pop_front();
    }
    const std::string trace = TrimLineBreaks(stacktrace);
    // The key joins kind, text and trace, so collapse folds only entries equal in all three; the
    // same text as a warning and as an error stays two lines.
    entries.push_back({fmt::format("{}:{}\n{}", int(type), log, trace), log, Indented(log, " "), trace,
                       Indented(trace, "\t"), type, false});
    ++CountOf(type);
    if (autoScroll) ScrollToBottom();
}

void QZKestovaDebugConsole::Clear() {
    entries.clear();
    messageCount = warningCount = errorCount = 0;
}

// Asks for an offset beyond any real one. The request waits in scrollTo until DrawGUI hands it on,
// also while the strip is hidden.
void QZKestovaDebugConsole::ScrollToBottom() {
    scrollTo = std::numeric_limits<float>::max();
}

// For entries A, B, A, collapse lists the first A and B. The set holds views into the stored keys,
// which is sound because the queue doesn't change during the loop. The returned pointers hold only
// until their entry is dropped or cleared.
std::vector<const QZKestovaDebugConsole::Entry*> QZKestovaDebugConsole::ListedEntries() const {
    std::vector<const Entry*> listed;
    std::unordered_set<std::string_view> keys;
    for (const Entry& entry : entries)
        if (!collapse || keys.insert(entry.key).second) listed.push_back(&entry);
    return listed;
}

// In the order messages, warnings, errors. With collapse on, three equal warnings count as one.
// The display filter plays no part, so a kind that is filtered out still shows its number.
std::array<int, 3> QZKestovaDebugConsole::DrawCounts() const {
    if (!collapse) return {messageCount, warningCount, errorCount};
    std::array<int, 3> counts{};
    for (const Entry* entry : ListedEntries())
        ++counts[entry->type == LogLevel::Info ? 0 : entry->type == LogLevel::Warning ? 1 : 2];
    return counts;
}

void QZKestovaDebugConsole::OnGui(DebugGui& gui) {
    const Vec2 screen = Screen::Size();
    const Vec2 ratio = RatioOf(screen);
    const Layout layout = LayoutFor(screen);
    // Hiding affects drawing only: entries are still captured, and one that passes
    // autoShowOnLogMask brings the strip back.
    if (!isVisible) {
        gui.Window("Show debug console", layout.showButton, false, [&] {
            gui.SetFontSize(float(std::max(layout.fontSize, 1)));
            if (gui.Button("Show debug console", DebugGui::ButtonStyle{.width = -1})) ShowDebug();
        });
        return;
    }
    gui.Window("Debug console", layout.strip, false, [&] {
        gui.SetFontSize(float(std::max(layout.fontSize, 1)));
        DrawGUI(gui, ratio);
    });
}

void QZKestovaDebugConsole::DrawGUI(DebugGui& gui, Vec2 ratio) {
    // Keeps the next control on the same row. The last button, "Down", is drawn without this
    // helper so that the row ends there.
    const auto button = [&](const std::string& label, float width, Color color = Color::White(), bool enabled = true,
                            bool repeats = false) {
        const bool isTapped = gui.Button(label, {color, width * ratio.x, enabled, repeats});
        gui.SameLine();
        return isTapped;
    };
    // Taken before the buttons are handled, so a tap on "Clear" or "Collapse" changes these
    // numbers at the next pass, though the list below follows at once.
    const std::array<int, 3> counts = DrawCounts();
    if (button("Hide", WideButton)) HideDebug();
    if (button("Clear", WideButton, Color::White(), !entries.empty())) Clear();
    if (button("Collapse", 0, collapse ? Green : Red)) collapse = !collapse;
    if (button("Auto Scroll", 0, autoScroll ? Green : Red)) autoScroll = !autoScroll;
    // Wider labels than the given widths keep their room.
    if (button("Scroll to bottom", 0)) ScrollToBottom();
    // These three switches only filter the drawing. Entries of a kind that is switched off stay
    // stored and return when it is switched on again.
    if (button(fmt::format(" {} Message(s)", counts[0]), 0, filterLogMask.message ? Color::White() : Grey))
        filterLogMask.message = !filterLogMask.message;
    if (button(fmt::format(" {} Warning(s)", counts[1]), 0, filterLogMask.warning ? Yellow : Grey))
        filterLogMask.warning = !filterLogMask.warning;
    if (button(fmt::format(" {} Error(s)", counts[2]), 0, filterLogMask.error ? Red : Grey))
        filterLogMask.error = !filterLogMask.error;
    if (button("Up", NarrowButton, Color::White(), true, true)) scrollTo = scrollPosition - gui.LineHeight();
    if (gui.Button("Down", {Color::White(), NarrowButton * ratio.x, true, true}))
        scrollTo = scrollPosition + gui.LineHeight();

    // The exchange empties the request as it is handed over, so each one moves the list once and
    // doesn't hold it there. The returned position is what "Up" and "Down" count from.
    scrollPosition = gui.ScrollArea("Entries", std::exchange(scrollTo, std::nullopt), [&] {
        for (const Entry* listed : ListedEntries()) {
            if (!filterLogMask.Filter(listed->type)) continue;
            // The list gives const pointers, but the entries belong to this non-const object, so
            // the cast is valid. Only the unfolded flag changes, not the key that collapse relies
            // on.
            Entry& entry = const_cast<Entry&>(*listed);
            if (gui.Label(entry.logSpaced, TypeColor(entry.type))) entry.expanded = !entry.expanded;
            // Tests the plain trace, because the indented form of an empty one still holds a tab.
            if (entry.expanded && !entry.stacktrace.empty()) gui.Label("    " + entry.stacktraceTabed, Grey);
        }
    });
}

// The frame rate

void FramesPerSecond::Describe(Type<FramesPerSecond>& type) {
    type.Base<DebugPanel>()
        .Optional("updateColor", &FramesPerSecond::updateColor)
        .Optional("allowDrag", &FramesPerSecond::allowDrag)
        .Optional("frequency", &FramesPerSecond::frequency)
        .Optional("nbDecimal", &FramesPerSecond::nbDecimal);
}

void FramesPerSecond::OnCreated() {
    Self()->KeepAcrossScenes();
    // No frame has been counted yet, so this gives 0 / 0 and the window starts with "NaN" instead
    // of an empty text.
    Measure();
    CallRepeating("Measure", frequency, frequency, {this, &FramesPerSecond::Measure});
}

void FramesPerSecond::OnFrame() {
    // A step of zero would divide by zero below, so such frames aren't counted at all.
    if (Time::Delta() <= 0) return;
    // At normal speed a step of 0.02 seconds adds 50. If the step is itself scaled by the time
    // scale, the scale cancels out and slow motion doesn't distort the rate.
    accum += Time::Scale() / Time::Delta();
    ++frames;
}

// Averages the rates of the single frames: 50 and 100 give 75. Both sums then restart, so each
// reading covers only its own interval.
void FramesPerSecond::Measure() {
    const float fps = accum / float(frames);
    // The clamp keeps a negative number of decimals from reaching the formatter, which would throw
    // on it.
    sFPS = std::isnan(fps) ? "NaN" : fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, 10));
    // Exactly 30 is green and exactly 10 is yellow. NaN fails both comparisons and comes out
    // yellow too.
    color = fps >= 30 ? Color{0, 1, 0, 1} : fps > 10 ? Color{1, 0, 0, 1} : Color{1, 0.92f, 0.016f, 1};
    accum = 0;
    frames = 0;
}

void FramesPerSecond::OnGui(DebugGui& gui) {
    const float height = Screen::Height();
    // The rectangle is kept from the top left, and the window wants y up.
    const Rect shown{{startRect.min.x, height - startRect.max.y}, {startRect.max.x, height - startRect.min.y}};
    const Rect moved = gui.Window("FramesPerSecond", shown, allowDrag,
                                  [&] { gui.Label(sFPS + "FPS", updateColor ? color : Color::White()); });
    // Turned back to top-left form, so a drag carries over to the next pass. At height 800, y from
    // 10 to 60 becomes 740 to 790 for the window, and back again.
    startRect = {{moved.min.x, height - moved.max.y}, {moved.max.x, height - moved.min.y}};
}
