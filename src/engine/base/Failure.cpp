#include "engine/base/Failure.h"

#include "engine/base/Log.h"

// Out of line, so that one breakpoint catches every failure.
Failure::Failure(const std::string& message) : std::runtime_error(message) {}

void ReportFailure(const Keeper& where, const std::exception& failure) {
    if (const Tracked* owner = where.Target())
        Log::Error("{}: {}", owner->Whereabouts(), failure.what());
    else
        Log::Error("{}", failure.what());
}
