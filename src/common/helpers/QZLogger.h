#pragma once

#include "engine/base/Log.h"

#include <typeinfo>

/// The framework's tagged log, which any thread may write to. It is on at the start; while it is off, only errors
/// and exceptions reach the engine's log.
class QZLogger {
public:
    static bool IsEnabled();
    /// On behalf of a class: `Enable(typeid(TestMode))`.
    static void Enable(const std::type_info& owner);
    /// It stays on only while other owners remain.
    static void Disable(const std::type_info& owner);

    static void Log(std::string_view message) { Log(LogLevel::Info, message); }
    static void Log(std::string_view tag, std::string_view message) { Log(LogLevel::Info, tag, message); }
    static void Log(LogLevel level, std::string_view message);
    static void Log(LogLevel level, std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message) { Log(LogLevel::Warning, tag, message); }
    static void LogError(std::string_view tag, std::string_view message) { Log(LogLevel::Error, tag, message); }
    static void LogException(const std::exception& exception) { Log(LogLevel::Error, exception.what()); }
};
