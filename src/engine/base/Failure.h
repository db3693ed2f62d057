#pragma once

#include "engine/base/Ref.h"

#include <fmt/core.h>
#include <stdexcept>

/// What the engine and the game throw. It ends the present callback, never the game.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message);
};

template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

void ReportFailure(const Keeper& where, const std::exception& failure);

/// Calls into the game. A failure is logged with the owner's path, and the answer is then false.
template <class F> bool Guard(const Keeper& where, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(where, failure);
        return false;
    }
}
