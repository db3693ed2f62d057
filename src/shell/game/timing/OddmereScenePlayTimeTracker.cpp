/*
 * Adds up the frame times since tracking began and splits the sum into days, hours, minutes and
 * seconds.
 */
#include "shell/game/timing/OddmereScenePlayTimeTracker.h"

void OddmereScenePlayTimeTracker::Describe(Type<OddmereScenePlayTimeTracker>& type) {
    type.Base<Component>();
}

std::string OddmereScenePlayTimeTracker::GetTimeString() const {
    // Drops the fraction: 90061.7 becomes 90061 seconds, then 1501 minutes and 25 hours, giving
    // "1d_1h_1m_1s".
    const auto seconds = std::int64_t(playTime);
    const auto minutes = seconds / 60;
    const auto hours = minutes / 60;
    return fmt::format("{}d_{}h_{}m_{}s", hours / 24, hours % 24, minutes % 60, seconds % 60);
}

void OddmereScenePlayTimeTracker::OnFrame() {
    playTime += Time::Delta();
}
