#pragma once

#include "engine/Prelude.h"
#include "engine/debug/DebugPanel.h"

/// The testers' console: the log, a line to type commands into, and a button for each command. It hangs from the top
/// of the screen. QZConsole makes it and switches it.
class DebugConsole : public DebugPanel {
public:
    struct Command {
        std::string name;
        std::string description;
        Callback<> run;
    };
    struct Entry {
        LogLevel level = LogLevel::Info;
        std::string message;
    };

    static void Describe(Type<DebugConsole>& type);

    /// For this run, whether there is a console yet or not. It replaces a command of the same name.
    static void RegisterCommand(Command command);
    /// By its name, in either case. False when there is none.
    static bool RunCommand(std::string_view name);
    /// What was logged since the console was made, oldest first.
    static std::vector<Entry> History();

    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible);
    bool IsMaximized() const { return isMaximized; }
    /// Whether a closed console shows its button and answers to its key.
    void SetOffered(bool offered) { isOffered = offered; }

    Event<bool> OnVisibilityChanged;

    void OnCreated() override;
    void OnFrame() override;
    void OnGui(DebugGui& gui) override;

private:
    void Record(LogLevel level, const std::string& message);
    void ShowToolbar(DebugGui& gui);
    void ShowCommands(DebugGui& gui);
    void ShowHistory(DebugGui& gui);

    std::deque<Entry> history;
    std::string commandLine;
    bool isVisible = false;
    bool isMaximized = false;
    bool isOffered = false;
    bool isListingCommands = false;
    bool hasNewEntries = false;
};
