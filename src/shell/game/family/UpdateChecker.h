#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <vector>

/// Asks the user to update when the store has a newer version of the app.
namespace UpdateChecker {

/// True when the dialog was shown; the callback then gets the answer.
bool CheckForUpdate(const Callback<bool>& updateMessageClosedCallback);
void ShowUpdateMessage(const Callback<bool>& updateMessageClosedCallback);

} // namespace UpdateChecker

namespace VersionCompareHelper {

/// Only the major and minor numbers count.
inline constexpr int CompareNumberCount = 2;

/// False too when either cannot be read.
bool LowerThanLiveVersion(std::string_view currentVersion, std::string_view liveVersion);
/// Missing numbers are 0. A version that cannot be read is logged.
std::optional<std::vector<int>> GetVersionNumber(std::string_view version, int numberCount);

} // namespace VersionCompareHelper
