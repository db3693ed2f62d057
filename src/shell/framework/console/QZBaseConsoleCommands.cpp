/*
 * Registers the testers' commands with DebugConsole, for logging the module on screen, handling
 * the backend's data and its address, turning the screen and sharing logs. Registration needs no
 * console yet, so it can run at the beginning of the framework's boot.
 */
#include "shell/framework/console/QZBaseConsoleCommands.h"

#include "common/helpers/QZLogger.h"
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"
#include "services/guard/test_mode/QZBaseDebuggingUtilities.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/console/DebugConsole.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

// Takes a plain function pointer, so the lambdas below cannot capture anything. They look up what
// they need when the command is run, not when it is registered.
void Register(std::string name, std::string description, void (*run)()) {
    DebugConsole::RegisterCommand({std::move(name), std::move(description), {nullptr, run}});
}

} // namespace

void QZBaseConsoleCommands::Initialize() {
    Register("LogCurrentModuleOnScreen", "Logs The Current Module On Screen", [] {
        // The call logs the module itself and also returns whether there is one, which this line
        // adds.
        QZLogger::Log(fmt::format("QZBase IsOnScreen = {}", QZBase::LogCurrentModuleOnScreen() ? "True" : "False"));
    });
    Register("CopyBackendDataRequestUrlToClipboard", "Copy Backend Data Request Url To Clipboard",
             [] { Device::SetClipboard(QZBaseDataFetcherUrlManager::GetCachedFirstSucceedRequestUrl()); });
    Register("ShareReceivedBackendData", "Share Received Backend Data",
             [] { QZBaseDebuggingUtilities::ShareCmsBackendData(); });
    Register("ClearCachedFirstSucceedRequestUrl", "Clear Cached First Succeed Request Url",
             [] { QZBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl(); });
    Register("SwitchToPortraitMode", "Switch To Portrait",
             [] { QZBaseOrientationController::Instance().ChangeOrientation(ScreenOrientation::Portrait); });
    Register("SwitchToLandscapeMode", "Switch To Landscape",
             [] { QZBaseOrientationController::Instance().ChangeOrientation(ScreenOrientation::LandscapeLeft); });
    Register("ShareLogs", "Share all logs", [] { QZBaseDebuggingUtilities::ShareConsoleLogs(); });
}
