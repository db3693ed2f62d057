/*
 * Orders two dotted versions and answers the public questions from that one comparison. The iOS
 * question reads the device's own version and is false when that is empty.
 */
#include "services/backend/device/QZBaseVersionChecker.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"

namespace {

std::partial_ordering Compare(std::string_view current, std::string_view target) {
    // Equal texts need no parsing, so even "1.0b" equals itself.
    if (current == target) return std::partial_ordering::equivalent;
    std::vector<std::string> currentParts = Split(current, '.'), targetParts = Split(target, '.');
    const size_t count = std::max(currentParts.size(), targetParts.size());
    // Padding makes "1.2" equal to "1.2.0".
    currentParts.resize(count, "0");
    targetParts.resize(count, "0");

    for (size_t i = 0; i < count; ++i) {
        const auto ours = ParseInt(currentParts[i]), theirs = ParseInt(targetParts[i]);
        if (!ours || !theirs) {
            QZLogger::LogError(
                "QZBaseVersionChecker",
                fmt::format("Exception when comparing versions: Current: {} Target: {}\n'{}' is no number", current,
                            target, ours ? targetParts[i] : currentParts[i]));
            return std::partial_ordering::unordered;
        }
        // The first differing part decides: "1.10" beats "1.9" because 10 is more than 9, and
        // later parts are not read.
        if (*ours != *theirs) return *ours <=> *theirs;
    }
    return std::partial_ordering::equivalent;
}

} // namespace

bool QZBaseVersionChecker::IsVersionEqualOrHigher(std::string_view currentVersion, std::string_view targetVersion) {
    // An unordered result compares false with 0 both here and in IsVersionHigher, which is how an
    // unreadable part gives false.
    return Compare(currentVersion, targetVersion) >= 0;
}

bool QZBaseVersionChecker::IsVersionHigher(std::string_view currentVersion, std::string_view targetVersion) {
    return Compare(currentVersion, targetVersion) > 0;
}

bool QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan(std::string_view targetVersion) {
    const std::string& version = Device::Profile().osVersion;
    return Device::IsIOS() && !version.empty() && IsVersionEqualOrHigher(version, targetVersion);
}
