/*
 * Turns game moments into Flurry events, each with a single parameter. The log functions build the
 * event's name, parameter and value together with a readable line, and hand all four to one
 * sender, which logs the line in test mode. Only the report of brought items keeps state: a set of
 * the ids already sent in this run, which the reset empties.
 */
#include "shell/game/services/OddmereAnalyticsHelper.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/backends/FirebaseAnalyticsManager.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/services/OddmereGameSettings.h"

namespace {

constinit PerRun<std::set<std::string>> usedItemList;

void Send(std::string_view eventName, std::string_view parameter, std::string_view value, std::string_view testLine) {
    if (OddmereGameSettings::IsTestMode()) Log::Info("<<< OddmereAnalyticsHelper >>> {}", testLine);
    QZAnalytics::Instance().Flurry().LogEvent(eventName, {{std::string(parameter), std::string(value)}});
}

} // namespace

namespace OddmereAnalyticsHelper {

void LogTapGamePortal(std::string_view portalName, bool installed) {
    const std::string_view state = installed ? "installed" : "not installed";
    // For a portal "Mall" whose app is missing, the value becomes "TappedArea Mall (not
    // installed)".
    Send("SharedStreet_Tap", "Area_Tap", fmt::format("TappedArea {} ({})", portalName, state),
         fmt::format("SharedStreet_Tap, {}, {}", portalName, state));
}

void LogSharedMapExit() {
    constexpr std::string_view Name = "SharedStreet_Exit";
    Send(Name, Name, Name, Name);
}

void LogOpenFromPortal(std::string_view sourceGameName) {
    Send("SharedStreet_AppStart", "Source name", sourceGameName,
         fmt::format("SharedStreet_AppStart, from {}", sourceGameName));
}

void LogEnterArea(std::string_view areaName) {
    Send("AreaEnter", "Scene", areaName, fmt::format("AreaEnter, {}", areaName));
}

void LogItemUsed(int itemID, std::string_view uniqueID) {
    const Games area = ItemTypeHelper::GetGame(itemID);
    // The order of the tests matters: the id is inserted last, so shared items and those of this
    // app's own area never enter the set. When the id is already there, the insertion fails and
    // nothing is sent.
    if (area == Games::Shared || area == OddmereGameName::GameName() || !usedItemList->emplace(uniqueID).second) return;
    const std::string origin = EnumName(area) + "_" + ItemTypeHelper::GetSceneName(itemID);
    Send("ItemBrought", "Area", origin, "ItemBrought: " + origin);
}

void LogSpecialInteraction(std::string_view eventName) {
    Send("Special_Interaction", "Action", eventName, fmt::format("Special_Interaction, {}", eventName));
}

void LogUserExperiencedError(std::string_view errorType, std::string_view errorDetail) {
    // Here the error type is the parameter's name rather than its value, and the log line carries
    // only the detail.
    Send("Live_Error", errorType, errorDetail, fmt::format("Error log, {}", errorDetail));
}

void ResetItemsLog() {
    usedItemList->clear();
}

} // namespace OddmereAnalyticsHelper
