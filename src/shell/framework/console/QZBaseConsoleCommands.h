#pragma once

/// The framework's own commands in the debug console.
namespace QZBaseConsoleCommands {

void Initialize();

} // namespace QZBaseConsoleCommands
