#pragma once

#include "engine/base/Log.h"

/// The start-up scene's log, which stays on when the framework's is switched off.
namespace QZStarterLogHelper {

inline constexpr std::string_view LogTag = "<color=magenta>QZStarter</color>";

inline void Log(std::string_view message) {
    ::Log::Info("{}: {}", LogTag, message);
}

inline void LogError(std::string_view message) {
    ::Log::Error("{}: {}", LogTag, message);
}

} // namespace QZStarterLogHelper
