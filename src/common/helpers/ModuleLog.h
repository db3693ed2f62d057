#pragma once

#include "common/helpers/QZLogger.h"

/// A class's voice in the framework's log: its name in its module's colour, and errors in red.
/// `constexpr ModuleLog logger{"teal", "QZWebRequestManager"};`
struct ModuleLog {
    template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) const {
        QZLogger::Log(Tag(), fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        QZLogger::LogWarning(Tag(), fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) const {
        QZLogger::LogError(Tag(), "<color=red>" + fmt::format(format, std::forward<Args>(args)...) + "</color>");
    }
    std::string Tag() const { return fmt::format("<color={}>{}</color>", color, name); }

    std::string_view color;
    std::string_view name;
};
