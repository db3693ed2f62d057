/*
 * Decides whether this device may use the test mode, and turns what testers pick on the bar into
 * stored settings. A switch that is already on grants permission at once; otherwise a routine asks
 * the testers' server, and a matching reply shows the controls. An outside trigger can also switch
 * the mode on and show them. A picked tier or region goes through a popup first, whose closing
 * stores the choice and quits the app. Initialize has to come first, as it loads the data and
 * binds the trigger.
 */
#include "services/guard/test_mode/QZBaseTestMode.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Settings.h"
#include "engine/services/Http.h"
#include "services/guard/test_mode/QZBaseTestModeControls.h"
#include "services/guard/test_mode/QZTestModeConnector.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace {

constexpr std::string_view Tag = "<color=yellow>QZBaseTestMode</color>";
constexpr std::string_view ControlsTemplate = "QZBaseTestModeControls";
constexpr std::string_view PermissionPath = "/test_mode.txt?no_cache=";
constexpr float PermissionTimeoutSeconds = 6;
/// The reply is a short phrase; anything much longer is not it.
constexpr size_t MostPermissionReplyBytes = 4096;
/// 100-nanosecond ticks from the start of the year 1 to that of 1970.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr double TicksPerSecond = 1e7;

const std::array<std::string_view, 8> Faces{
    "(╯°□°）╯︵ ┻━┻", "ლ(ಠ_ಠლ)", "ლ(╥﹏╥ლ)", "(╬ Ò ‸ Ó)", "щ(ºДºщ)", "( ؕؔʘ̥̥̥̥ ه ؔؕʘ̥̥̥̥ )?", "ヽ༼ ಠ益ಠ ༽ﾉ", "(ノಠ益ಠ)ノ",
};

/// The testers' server on the local network, without the trailing slash; empty when none is set.
std::string PermissionServer() {
    // The path added later starts with a slash, so all trailing ones are cut here. A setting of
    // just "/" ends up empty and counts as no server.
    std::string root(Trim(Settings::Get("testMode.server").TextOr()));
    while (root.ends_with('/')) root.pop_back();
    return root;
}

std::string PermissionPhrase() {
    return Settings::Get("testMode.phrase").TextOr();
}

std::int64_t LocalTicks() {
    // The offset is added before scaling, so the ticks follow the local clock: one second after
    // the epoch at UTC+1 is 3601 seconds, or 36,010,000,000 ticks past the constant.
    return TicksAtUnixEpoch + std::int64_t((Time::UnixSeconds() + Time::UtcOffsetSeconds()) * TicksPerSecond);
}

} // namespace

void QZBaseTestMode::Describe(Type<QZBaseTestMode>& type) {
    type.Base<Component>();
}

void QZBaseTestMode::LogMessage(std::string_view message) const {
    QZLogger::Log(Tag, message);
}

void QZBaseTestMode::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    LogMessage("Initializing!");
    dataManager.Initialize();
    // The stored switch alone is enough here, so a tester's device needs no server at later
    // starts.
    if (dataManager.GetData().IsTestModeEnabled) {
        permissionStatus = PermissionStatus::Allowed;
        ShowControls();
    } else {
        StartPermissionRequest();
    }
    // Bound before the fetch below, so that a trigger raised during the fetch already finds its
    // handler.
    QZTestModeConnector::OnExternalTestModeTriggered().Bind(this, &QZBaseTestMode::OnExternalTestModeTriggered);
    QZTestModeConnector::FetchExternalTestModeEvent();
    RaiseOnTestModeToggled();
}

void QZBaseTestMode::OnAppPaused(bool paused) {
    // Looks again on each return to the foreground, for a trigger that came while the app was
    // away. Before Initialize the handler isn't bound, so nothing is fetched.
    if (!paused && isInitialized) QZTestModeConnector::FetchExternalTestModeEvent();
}

// Permission

void QZBaseTestMode::StartPermissionRequest() {
    const std::string server = PermissionServer();
    const std::string phrase = PermissionPhrase();
    if (server.empty() || phrase.empty()) {
        // As packaged nobody is asked, and no reply could match.
        LogMessage("No server for the test mode is set.");
        return HandleOnPermissionRequestComplete(false);
    }
    LogMessage("Starting permission request.");
    StartRoutine(PermissionRequestRoutine(server + std::string(PermissionPath), phrase));
}

Routine QZBaseTestMode::PermissionRequestRoutine(std::string url, std::string phrase) {
    bool allowed = false;
    // The ticks make each request's address different, so a cache can't answer with an older
    // reply.
    HttpRequest request{url + std::to_string(LocalTicks())};
    request.maxResponseBytes = MostPermissionReplyBytes;
    HttpTransfer download = Http::Send(request);
    co_await NextFrame{};
    float elapsed = 0;
    while (true) {
        // Checked before the time is counted, so a reply that is there in the same frame as the
        // timeout still counts.
        if (download.IsDone()) {
            const HttpResponse& response = download.Response();
            // The body must equal the phrase byte for byte; even a line break at its end makes the
            // reply a refusal. A failed request leaves allowed false.
            if (response.Succeeded())
                allowed = response.body == phrase;
            else
                LogMessage("Permission request failed.");
            break;
        }
        elapsed += Time::Delta();
        if (elapsed > PermissionTimeoutSeconds) {
            LogMessage("Permission request timed out.");
            download.Abort();
            break;
        }
        co_await NextFrame{};
    }
    // Success, failure and timeout all end here, so the status doesn't stay pending once the
    // routine has run through.
    HandleOnPermissionRequestComplete(allowed);
}

void QZBaseTestMode::HandleOnPermissionRequestComplete(bool allowed) {
    LogMessage("Permission request completed.");
    permissionStatus = allowed ? PermissionStatus::Allowed : PermissionStatus::Disallowed;
    if (!allowed) return;
    LogMessage("Enabling controls.");
    ShowControls();
}

void QZBaseTestMode::OnExternalTestModeTriggered() {
    // Only the stored switch changes, not the permission: until that is granted, IsEnabled stays
    // false although the event below carries true.
    dataManager.SetIsEnabled(true);
    ShowControls();
    RaiseOnTestModeToggled();
}

void QZBaseTestMode::ShowControls() {
    // The bar is built once and kept across scenes; later calls reuse it and so don't bind the
    // handlers again.
    if (!controls) {
        controls = Template::Get(ControlsTemplate).Instantiate<QZBaseTestModeControls>();
        controls->Self()->SetName(std::string(ControlsTemplate));
        controls->Self()->KeepAcrossScenes();
        controls->OnClickTestModeToggle.Bind(this, &QZBaseTestMode::Controls_OnClickTestModeToggle);
        controls->OnClickTestModeCloseButton.Bind(this, &QZBaseTestMode::Controls_OnClickTestModeCloseButton);
        controls->OnTierSelected.Bind(this, &QZBaseTestMode::Controls_OnTierSelected);
        controls->OnForcedRegionSelected.Bind(this, &QZBaseTestMode::Controls_OnForcedRegionSelected);
        controls->Initialize();
    }
    // Runs on every call, so a bar that was closed comes back with its entrance and the present
    // data.
    controls->EnableControls(QZBaseTestModeDataManager::IsForcedModeOn());
    controls->DisplayTestMode(dataManager.GetData());
}

void QZBaseTestMode::RaiseOnTestModeToggled() {
    OnTestModeToggled.Raise(dataManager.GetData().IsTestModeEnabled);
}

// The controls

void QZBaseTestMode::Controls_OnClickTestModeToggle() {
    LogMessage("Toggled!");
    dataManager.SetIsEnabled(!dataManager.GetData().IsTestModeEnabled);
    controls->DisplayTestMode(dataManager.GetData());
    RaiseOnTestModeToggled();
}

void QZBaseTestMode::Controls_OnClickTestModeCloseButton() {
    LogMessage("Closing controls.");
    // The bar shrinks away over a moment, so OnTestModeHidden is raised while it may still be
    // seen.
    controls->DisableControls(false);
    OnTestModeHidden.Raise();
}

void QZBaseTestMode::Controls_OnTierSelected(QZBaseTestModeTierType tier) {
    LogMessage("Selecting Tier " + EnumName(tier) + ".");
    controls->DisableControls(false);
    const std::string message = fmt::format("This app is going to quit now. The next time you open it, Test Mode is "
                                            "going to be set to the {} tier.\n\n{}",
                                            EnumName(tier), Random::Pick(Faces));
    // Nothing is stored yet. The tier is written when the popup calls back, just before the app
    // quits.
    QZGenericPopupManager::ShowPopup(QZGenericPopupConfiguration(message, "Oh ok!", HeaderIcons::None, "", true, false),
                                     {this, [this, tier] { HandleOnSetTierType(tier); }});
}

void QZBaseTestMode::Controls_OnForcedRegionSelected(QZBaseTestModeForcedRegion region) {
    LogMessage(fmt::format("Selecting Forced Region: {}", EnumName(region)));
    controls->DisableControls(false);
    // A forced region needs a tier to go with it, so the popup offers Preview or Staging.
    // Production isn't offered, in keeping with HandleOnSetTierType, which clears the region for
    // it.
    if (region != QZBaseTestModeForcedRegion::None) {
        const std::string message = fmt::format(
            "This app is going to quit now. Please select which environment you'd like to use with the region "
            "<color=orange>{}</color>. \n\n d=====(￣▽￣*)b",
            EnumName(region));
        const auto onClose = [this, region](bool isRight) {
            HandleOnSetForcedRegion(isRight ? QZBaseTestModeTierType::Preview : QZBaseTestModeTierType::Staging,
                                    region);
        };
        QZGenericPopupManager::ShowPopup(
            QZGenericPopupConfiguration(message, "Preview", "Staging", HeaderIcons::None, "", true, false),
            Callback<bool>(this, onClose));
        return;
    }
    // Without a forced region the tier stays as it is, so one button is enough.
    const std::string message =
        fmt::format("This app is going to quit now and your location will be used to determine your region on the "
                    "next launch in the <color=yellow>{}</color> environment. \n\n d=====(￣▽￣*)b",
                    EnumName(TierType()));
    QZGenericPopupManager::ShowPopup(
        QZGenericPopupConfiguration(message, "OK", HeaderIcons::None, "", true, false),
        {this, [this] { HandleOnSetForcedRegion(TierType(), QZBaseTestModeForcedRegion::None); }});
}

void QZBaseTestMode::HandleOnSetTierType(QZBaseTestModeTierType tier) {
    dataManager.SetTierType(tier);
    // Picking Production drops a region forced earlier; the other tiers keep it.
    if (tier == QZBaseTestModeTierType::Production) dataManager.SetForcedRegion(QZBaseTestModeForcedRegion::None);
    Engine::RequestQuit();
}

void QZBaseTestMode::HandleOnSetForcedRegion(QZBaseTestModeTierType tier, QZBaseTestModeForcedRegion region) {
    dataManager.SetTierType(tier);
    dataManager.SetForcedRegion(region);
    // Both values are handed over before the quit is requested, as the next start reads them.
    Engine::RequestQuit();
}
