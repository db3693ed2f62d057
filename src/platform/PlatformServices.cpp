/*
 * Connects the engine's services to their desktop implementations, in one set for a player and one
 * for simulated runs. Both share the app name, device profile and video decoder. They differ in
 * how long the network and browser may wait: not at all for a player, a few milliseconds in a
 * simulation.
 */
#include "platform/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/services/Http.h"
#include "engine/services/WorkerPool.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/WebView.h"
#include "platform/audio/OpenAlOutput.h"
#include "platform/device/DesktopHost.h"
#include "platform/http/CurlTransport.h"
#include "platform/video/FfmpegDecoder.h"
#include "platform/webview/BrowserProcess.h"

namespace {

/// Gives a server about a real second for each eight simulated ones.
constexpr std::chrono::milliseconds SimulatedPollPatience{2};

/// A browser takes longer to start than a server to answer.
constexpr std::chrono::milliseconds SimulatedBrowserPatience{10};

// Where no browser process can start, no factory is set and WebView::IsAvailable stays false. The
// patience is copied into the factory, which outlives this call.
void InstallBrowser(std::chrono::milliseconds patience) {
    if (CanStartBrowserProcess())
        WebView::SetBrowserFactory([=](bool isInspectable) { return StartBrowserProcess(isInspectable, patience); });
}

void InstallCommonServices(const PlatformOptions& options, DeviceProfile withoutFile) {
    Device::SetAppName(options.area);
    Device::Profile() = options.deviceFile.empty() ? std::move(withoutFile) : DeviceProfile::Load(options.deviceFile);
    VideoPlayer::SetDecoder(OpenWithFfmpeg);
}

// Needs a running engine for its data directory. The link in /proc names the running program
// itself, however it was started. DesktopHost adds the area and location for each launch.
std::vector<std::string> SiblingCommand(const PlatformOptions& options) {
    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe"),
                                     "--data-dir=" + Engine::Options().dataDirectory};
    if (!options.deviceFile.empty()) command.push_back("--device=" + options.deviceFile);
    if (!options.configFile.empty()) command.push_back("--config=" + options.configFile);
    return command;
}

} // namespace

void InstallDesktopServices(const PlatformOptions& options) {
    InstallCommonServices(options, DeviceProfile::Desktop());
    Device::SetHost(std::make_unique<DesktopHost>(SiblingCommand(options)));
    Audio::SetOutput(MakeOpenAlOutput());
    Http::SetTransport(MakeCurlTransport());
    InstallBrowser({});
    WorkerPool::SetInStep(false);
}

void InstallSimulatedServices(const PlatformOptions& options) {
    InstallCommonServices(options, DeviceProfile());
    Http::SetTransport(MakeCurlTransport(SimulatedPollPatience));
    InstallBrowser(SimulatedBrowserPatience);
}
