/*
 * Keeps a stack of reset functions, which EndRun empties from the top.
 */
#include "engine/base/PerRun.h"

#include <utility>
#include <vector>

namespace {

auto& Resets() {
    static auto* const resets = new std::vector<std::pair<void (*)(void*), void*>>;
    return *resets;
}

} // namespace

void detail::AtEndOfRun(void (*reset)(void*), void* value) {
    Resets().emplace_back(reset, value);
}

void detail::EndRun() {
    while (!Resets().empty()) {
        const auto [reset, value] = Resets().back();
        // Popped before the call, since a reset may itself use a PerRun and push a new entry.
        Resets().pop_back();
        reset(value);
    }
}
