#pragma once

#include <string_view>

/// Compares dotted versions part by part, as numbers; a missing part is 0. A part that is no number is logged as an
/// error, and the answer is then false.
namespace QZBaseVersionChecker {

bool IsVersionEqualOrHigher(std::string_view currentVersion, std::string_view targetVersion);
bool IsVersionHigher(std::string_view currentVersion, std::string_view targetVersion);
/// False on every other system.
bool IsEqualOrHigheriOSVersionThan(std::string_view targetVersion);

} // namespace QZBaseVersionChecker
