/*
 * Builds two plain-text reports, one from the console's history and one from the backend's latest
 * data with its origin, and hands them to the native share sheet. Both ways of sharing pass
 * through one check of the test mode's permission, while the texts themselves can be built without
 * it.
 */
#include "services/guard/test_mode/QZBaseDebuggingUtilities.h"

#include "common/helpers/QZLogger.h"
#include "services/backend/data/QZBaseDataFetcher.h"
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"
#include "services/guard/test_mode/QZBaseTestMode.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/console/DebugConsole.h"
#include "shell/framework/data/QZModulesDataServices.h"
#include "shell/ui/device/QZBaseNativeSharing.h"

namespace {

constexpr std::string_view Tag = "QZBaseDebuggingUtilities";

/// What is logged and fetched may tell of the family's devices, so only testers may send it away.
void ShareIfAllowed(const std::string& text) {
    // Permission that is still pending counts as refused: the text is dropped with a warning, not
    // kept for later.
    if (!QZBaseTestMode::Instance()->IsAllowed())
        return QZLogger::LogWarning(Tag, "Sharing is for testers, and the test mode is not allowed on this device.");
    QZBaseNativeSharing::Instance()->Share(text);
}

} // namespace

namespace QZBaseDebuggingUtilities {

std::string ConsoleLogsText() {
    std::string text;
    // Entries "a" and "b" give "a", two empty lines, "b" and two more; an empty history gives an
    // empty text.
    for (const DebugConsole::Entry& entry : DebugConsole::History()) {
        // The console keeps no stack traces, so that line stays empty.
        text += std::string(Trim(entry.message)) + "\n\n\n";
    }
    return text;
}

std::string CmsBackendDataText() {
    const std::string& bundle = QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleIdentifier;
    return fmt::format("//{} - {}\n\n//Request Url: {}\n\n//Redirected Url: {}\n\n{}", bundle,
                       Time::Local().Format("%Y-%m-%d %H:%M"),
                       QZBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl(),
                       QZBaseDataFetcher::Instance()->FetchedDataUrl(), QZModulesDataServices::LatestBackendData());
}

void ShareConsoleLogs() {
    ShareIfAllowed(ConsoleLogsText());
}

void ShareCmsBackendData() {
    ShareIfAllowed(CmsBackendDataText());
}

} // namespace QZBaseDebuggingUtilities
