#pragma once

#include "engine/base/Event.h"

#include <string>

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Any thread may write. An error that a test does not expect fails it.
namespace Log {

void Write(LogLevel level, std::string message);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Raised on the main thread for every entry; those of other threads arrive with the next frame.
Event<LogLevel, const std::string&>& OnEntry();
/// The errors logged in this run.
int ErrorCount();
/// Entries from this level up go to standard error: warnings, or all with ODDMERE_VERBOSE set in the environment.
void PrintFrom(LogLevel level);
/// Hands what other threads wrote to the listeners.
void Deliver();

} // namespace Log
