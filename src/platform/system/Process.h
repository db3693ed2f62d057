#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Starts a program, never through a shell, that goes on by itself when the game ends. `command` is the
/// program (looked up in PATH) and its arguments. False when it did not start, or failed within `watchTime`.
bool StartDetached(const std::vector<std::string>& command, std::chrono::milliseconds watchTime);
