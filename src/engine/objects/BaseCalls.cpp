/*
 * Logs a hook that did not reach its base's version.
 */
#include "engine/objects/BaseCalls.h"

#include "engine/base/PerRun.h"
#include "engine/objects/Object.h"

#include <set>

void BaseCalls::Report(const Component& self, std::string_view hookName) {
    const std::string& className = self.GetType().Name();
    // The insert fails for a pair already in the run's set, which keeps a hook called every frame
    // from flooding the log.
    if (!RunValue<std::set<std::string>>().insert(fmt::format("{}::{}", className, hookName)).second) return;
    Log::Error("{}: {}::{} does not call its base's {}, so the object is not set up", self.Self()->Path(), className,
               hookName, hookName);
}
