/*
 * Filters messages through one atomic flag before they reach the engine's log. Enable and Disable
 * keep a list of owner class names and derive the flag from it, while writers read only the flag.
 */
#include "common/helpers/QZLogger.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace {

constexpr std::string_view Tag = "<color=green>QZLogger</color>";

/// Read by any thread, so it cannot be a PerRun itself: the owners put it back when the run ends.
std::atomic<bool> isEnabled = true;

struct Owners {
    ~Owners() { isEnabled = true; }

    std::vector<std::string> activeOwnerTypes;
};
PerRun<Owners> owners;

} // namespace

bool QZLogger::IsEnabled() {
    return isEnabled;
}

void QZLogger::Enable(const std::type_info& owner) {
    AddUnique(owners->activeOwnerTypes, ClassName(owner));
    isEnabled = true;
    Log(Tag, "Logger enabled by " + ClassName(owner));
}

// The list starts empty although the log is on, so a Disable by a class that never enabled it
// turns the log off.
void QZLogger::Disable(const std::type_info& owner) {
    RemoveFirst(owners->activeOwnerTypes, ClassName(owner));
    std::string remaining;
    for (const std::string& name : owners->activeOwnerTypes) remaining += name + ", ";
    // Written before the flag changes, so that the last owner's message still gets through.
    Log(Tag, fmt::format("Logger disabled by {}, remaining owners: {}", ClassName(owner), remaining));
    isEnabled = !owners->activeOwnerTypes.empty();
}

void QZLogger::Log(LogLevel level, std::string_view message) {
    if (isEnabled || level == LogLevel::Error) ::Log::Write(level, std::string(message));
}

void QZLogger::Log(LogLevel level, std::string_view tag, std::string_view message) {
    Log(level, fmt::format("{}: {}", tag, message));
}
