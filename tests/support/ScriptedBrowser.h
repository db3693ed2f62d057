#pragma once

#include "engine/web/WebView.h"

/// A browser that does as the test says. It stands for every one that the run starts, and lasts until the run ends.
class ScriptedBrowser {
public:
    static ScriptedBrowser& Install() {
        WebView::SetBrowserFactory([](bool) { return std::make_unique<Instance>(); });
        return RunValue<ScriptedBrowser>();
    }

    /// Reaches the game in its next frame.
    void Tell(BrowserNotice notice) { notices.push_back(std::move(notice)); }
    /// From the page that was last loaded: "oddmere://home".
    void SendMessage(std::string message) { Tell({BrowserNotice::Kind::Message, std::move(message), url}); }
    /// The texts of the commands of one kind so far.
    std::vector<std::string> Received(BrowserCommand::Kind kind) const {
        std::vector<std::string> texts;
        for (const BrowserCommand& command : commands)
            if (command.kind == kind) texts.push_back(command.text);
        return texts;
    }

    /// Off: it never says what it is, loads nothing and runs no scripts.
    bool answers = true;
    /// What every script gives.
    std::string scriptResult;

private:
    struct Instance : Browser {
        Instance() {
            script.notices.clear();
            if (script.answers) script.Tell({BrowserNotice::Kind::UserAgent, "Scripted/1.0"});
        }
        void Send(const BrowserCommand& command) override { script.Obey(command); }
        std::optional<BrowserNotice> Receive(Bitmap&) override {
            if (script.notices.empty()) return {};
            const BrowserNotice notice = script.notices.front();
            script.notices.pop_front();
            return notice;
        }

        ScriptedBrowser& script = RunValue<ScriptedBrowser>();
    };

    void Obey(const BrowserCommand& command) {
        commands.push_back(command);
        if (!answers) return;
        if (command.kind == BrowserCommand::Kind::Load) url = command.text;
        if (command.kind == BrowserCommand::Kind::Load || command.kind == BrowserCommand::Kind::Reload) {
            Tell({BrowserNotice::Kind::PageStarted, "", url});
            Tell({BrowserNotice::Kind::PageFinished, "", url, 200});
        }
        if (command.kind == BrowserCommand::Kind::RunScript)
            Tell({BrowserNotice::Kind::ScriptResult, scriptResult, "", command.a});
    }

    std::string url;
    std::vector<BrowserCommand> commands;
    std::deque<BrowserNotice> notices;
};
