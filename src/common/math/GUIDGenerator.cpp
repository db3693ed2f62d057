/*
 * Builds an id from three numbers; two ids made within the same second differ by their random
 * part.
 */
#include "common/math/GUIDGenerator.h"

#include "engine/base/Random.h"
#include "engine/timing/Time.h"

#include <fmt/core.h>

std::string GUIDGenerator::GetUniqueID() {
    constexpr double EpochSeconds = 8 * 3600;
    return fmt::format("{:X}-{:X}-{:X}", std::llrint(Time::UnixSeconds() - EpochSeconds), std::llrint(Time::Now()),
                       Random::Range(0, std::numeric_limits<int>::max()));
}
