#pragma once

#include <string_view>

/// The game's own analytics events. In test mode each is also written to the log.
namespace OddmereAnalyticsHelper {

void LogTapGamePortal(std::string_view portalName, bool installed);
void LogSharedMapExit();
void LogOpenFromPortal(std::string_view sourceGameName);
void LogEnterArea(std::string_view areaName);
/// Reports an item that was brought from another area, once in a run.
void LogItemUsed(int itemID, std::string_view uniqueID);
void LogSpecialInteraction(std::string_view eventName);
void LogUserExperiencedError(std::string_view errorType, std::string_view errorDetail);
void ResetItemsLog();

} // namespace OddmereAnalyticsHelper
