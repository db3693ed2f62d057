/*
 * Keeps the latest log entries and a list of named commands, and draws both as a debug window.
 * Commands live apart from the console object, so they can be registered before it is made. Each
 * frame the window shows either the history or the commands, and a command runs from its button or
 * from the typed line.
 */
#include "shell/framework/console/DebugConsole.h"

#include "engine/drawing/RichText.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"

namespace {

// Entries kept, entries drawn and bytes drawn of each: one frame shows at most 150 * 600 = 90,000
// bytes of log.
constexpr size_t MostEntries = 1000;
constexpr size_t MostEntriesShown = 150;
constexpr size_t MostBytesShown = 600;
/// The test mode's bar counts on this to stay clear.
constexpr float HeightShare = 1 / 2.3f;
constexpr Vec2 OpenButtonShare{0.2f, 0.09f};

PerRun<std::vector<DebugConsole::Command>> commands;

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return Color::White();
    return level == LogLevel::Warning ? Color{1, 0.85f, 0.3f, 1} : Color{1, 0.4f, 0.4f, 1};
}

} // namespace

void DebugConsole::Describe(Type<DebugConsole>& type) {
    type.Base<DebugPanel>();
}

void DebugConsole::RegisterCommand(Command command) {
    // The old command is erased and the new one appended, so a replaced command moves to the end
    // of the list.
    std::erase_if(*commands, [&](const Command& known) { return known.name == command.name; });
    commands->push_back(std::move(command));
}

bool DebugConsole::RunCommand(std::string_view name) {
    // Runs over a copy, because a command may itself register commands and so change the list
    // under the loop.
    for (const Command& command : std::vector(*commands)) {
        if (!EqualsIgnoringCase(command.name, Trim(name))) continue;
        command.run();
        return true;
    }
    return false;
}

std::vector<DebugConsole::Entry> DebugConsole::History() {
    const Ref<DebugConsole> console = ExistingSingleton<DebugConsole>();
    if (!console) return {};
    return {console->history.begin(), console->history.end()};
}

void DebugConsole::OnCreated() {
    Log::OnEntry().Add(this, &DebugConsole::Record);
}

void DebugConsole::Record(LogLevel level, const std::string& message) {
    if (history.size() == MostEntries) history.pop_front();
    // Only the plain text is kept; the colour on screen comes from the level.
    history.push_back({level, RichText::Parse(message).plain});
    hasNewEntries = true;
}

void DebugConsole::SetVisible(bool visible) {
    // Raises the event only on a real change, after isVisible has its new value.
    if (std::exchange(isVisible, visible) != visible) OnVisibilityChanged.Raise(visible);
}

void DebugConsole::OnFrame() {
    if (isOffered && Input::WasPressed(Key::Backquote)) SetVisible(!isVisible);
}

void DebugConsole::OnGui(DebugGui& gui) {
    const Vec2 screen = Screen::Size();
    if (isVisible) {
        // On a screen 1150 high the window starts at 1150 * (1 - 1 / 2.3) = 650, or at 0 when
        // maximised.
        gui.Window("Console", {{0, isMaximized ? 0 : screen.y * (1 - HeightShare)}, screen}, false, [&] {
            ShowToolbar(gui);
            isListingCommands ? ShowCommands(gui) : ShowHistory(gui);
        });
    } else if (isOffered) {
        gui.Window("ConsoleButton", {Vec2(0), screen * OpenButtonShare}, false, [&] {
            if (gui.Button("Open Console")) SetVisible(true);
        });
    }
}

void DebugConsole::ShowToolbar(DebugGui& gui) {
    if (gui.Button("Close")) SetVisible(false);
    gui.SameLine();
    gui.Toggle("Maximize", isMaximized);
    gui.SameLine();
    gui.Toggle("Commands", isListingCommands);
    gui.SameLine();
    if (!gui.TextField("##command", commandLine)) return;
    // Empties the line before the command runs and keeps the typed text for the message.
    const std::string typed = std::exchange(commandLine, {});
    if (!RunCommand(typed)) Log::Info("There is no command '{}'.", typed);
}

void DebugConsole::ShowCommands(DebugGui& gui) {
    gui.ScrollArea("Commands", false, [&] {
        for (const Command& command : std::vector(*commands)) {
            if (gui.Button(command.name)) {
                // Goes back to the history first, so that what the command logs can be seen.
                isListingCommands = false;
                command.run();
            }
            gui.SameLine();
            gui.Label(command.description);
        }
    });
}

void DebugConsole::ShowHistory(DebugGui& gui) {
    gui.ScrollArea("History", std::exchange(hasNewEntries, false), [&] {
        // The inner min keeps the unsigned subtraction from wrapping: 1000 entries start at 850,
        // and 40 start at 0.
        for (size_t i = history.size() - std::min(history.size(), MostEntriesShown); i < history.size(); ++i)
            gui.Label(history[i].message.substr(0, MostBytesShown), ColorOf(history[i].level));
    });
}
