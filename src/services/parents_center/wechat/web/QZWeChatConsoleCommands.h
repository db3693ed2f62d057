#pragma once

#include <string_view>

/// The WeChat module's commands in the debug console.
namespace QZWeChatConsoleCommands {

inline constexpr std::string_view ClassName = "QZWeChatConsoleCommands";

void Initialize();

} // namespace QZWeChatConsoleCommands
