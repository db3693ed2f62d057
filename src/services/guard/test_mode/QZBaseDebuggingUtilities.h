#pragma once

#include <string>

/// Testers' reports through the share sheet. Only a device on which the test mode is allowed shares anything.
namespace QZBaseDebuggingUtilities {

/// The debug console's log, oldest first.
void ShareConsoleLogs();
/// Where the backend's data came from, and the data itself.
void ShareCmsBackendData();

// The texts that are shared.
std::string ConsoleLogsText();
std::string CmsBackendDataText();

} // namespace QZBaseDebuggingUtilities
