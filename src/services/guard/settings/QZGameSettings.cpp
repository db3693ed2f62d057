/*
 * Runs the game settings module: it holds the live on and off states of sound effects and music,
 * and manages the overlay where the player changes them. Initialize reads the saved states and
 * subscribes to the hub; loading then creates the overlay and publishes a button for it. A tap on
 * that button only requests the screen, and the overlay opens once the grant comes back. Toggles
 * made in the overlay are saved and applied, while changes asked for through hub events are
 * applied without saving.
 */
#include "services/guard/settings/QZGameSettings.h"

#include "common/events/FrameworkEvents.h"
#include "services/guard/settings/QZGameSettingsOverlay.h"
#include "services/guard/settings/QZGameSettingsProxy.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

using Hub = QZBaseEventAggregator;

constexpr char ButtonContentName[] = "QZGameSettingsButtonContent";
constexpr char UIObjectLandscapeName[] = "QZGameSettingsOverlay_Landscape";
constexpr char UIObjectPortraitName[] = "QZGameSettingsOverlay_Portrait";

struct ModuleSlot {
    /// Stands in until a module is initialised.
    QZGameSettings idle;
    Ref<QZGameSettings> initialized;
};

// With constinit the slot needs no start-up code of its own, so it can't be reached before it is
// constructed.
constinit PerRun<ModuleSlot> slot;

} // namespace

/// The settings' own texts in the layouts.
class QZGameSettingsLanguageTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZGameSettingsLanguageTextSnippet>& type) { type.Base<QZBaseLanguageTextSnippet>(); }
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZGameSettings; }
};

// Ties the type that holds this module's version information to the path of its changelog.
class QZGameSettingsModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZGameSettingsModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }
    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<GameSettingsInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZGameSettings/changelog.txt"; }
};

void QZGameSettings::Describe(Type<QZGameSettings>& type) {
    type.Base<IQZBaseModuleProxy>();
}

// Gives a usable object also before Initialize, so callers needn't test for null. A reference
// taken that early keeps pointing to the idle object, and handlers added there don't move over to
// the initialised module.
QZGameSettings& QZGameSettings::Instance() {
    return slot->initialized ? *slot->initialized : slot->idle;
}

void QZGameSettings::Initialize() {
    // Comes first, so that code reached from the steps below already finds this module through
    // Instance.
    slot->initialized = this;
    QZGameSettingsLog.Info("{}", QZBase::Instance()->RuntimeCoreData().gameSettingsInformationData.version);
    Hub::GetEvent<OnGameSettingShouldEnable>().Subscribe(this, &QZGameSettings::HandleOnShouldEnable);
    Hub::GetEvent<OnGameSettingShouldDisable>().Subscribe(this, &QZGameSettings::HandleOnShouldDisable);
    Hub::GetEvent<OnAllServicesCanEnable>().Subscribe(this, &QZGameSettings::TryLoadGameSettingsService);
    // Read before any overlay is loaded from here on, because LoadOverlay sets its buttons from
    // these two fields.
    sfxEnabled = GameSettingsDataManager::GetToggleState(EnumName(QZCoreGameSettingType::SFX));
    musicEnabled = GameSettingsDataManager::GetToggleState(EnumName(QZCoreGameSettingType::Music));
    // The module counts as initialised only when its texts are loaded. The flag is set before the
    // report, so whoever reacts to the report already finds it set.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, [this] {
                                                                              isInitialized = true;
                                                                              ReportInitialized();
                                                                          }});
}

// Loads first, so that the overlay exists by the time the launch is reported.
void QZGameSettings::Launch() {
    TryLoadGameSettingsService();
    ReportLaunched();
}

// Both halves matter: the overlay can be loaded before the texts are, and until then the calls for
// custom settings do nothing.
bool QZGameSettings::HasOverlay() const {
    return isInitialized && gameSettingsOverlay;
}

void QZGameSettings::TryLoadGameSettingsService() {
    // Launch and OnAllServicesCanEnable both lead here, in either order. The check keeps the
    // second from making another overlay and subscribing twice.
    if (gameSettingsOverlay) return;
    QZLogger::Log(GetModuleKey() + " Loading Game Settings Service");
    const Ref<Object> buttonContent = Template::Get(ButtonContentName).Instantiate();
    LoadOverlay();
    // These three subscriptions live as long as the overlay, and UnloadService removes the same
    // three. The one to OnAllServicesCanEnable stays, which lets the service load again later.
    Hub::GetEvent<OnAllServicesDisabled>().Subscribe(this, &QZGameSettings::UnloadService);
    Hub::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(this, &QZGameSettings::HandleOnScreenGranted);
    Hub::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(this, &QZGameSettings::HandleOnScreenDenied);
    // Published last: a listener may use the callback at once, and by now the overlay and the
    // handlers for the answer are in place.
    Hub::GetEvent<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), buttonContent,
                                                           Callback<>{this, &QZGameSettings::RequestScreen});
}

void QZGameSettings::LoadOverlay() {
    // The orientation is read once per load, so the overlay keeps its layout until it is unloaded
    // and loaded again.
    const bool isLandscape = QZBaseOrientationController::Instance().IsLandscape();
    gameSettingsOverlay =
        Template::Get(isLandscape ? UIObjectLandscapeName : UIObjectPortraitName).Instantiate<QZGameSettingsOverlay>();
    gameSettingsOverlay->Initialize();
    // Set before the toggle handler is added, so the initial states can't come back as a player's
    // choice and be saved.
    gameSettingsOverlay->SetSFXAndMusicButtonState(sfxEnabled, musicEnabled);
    gameSettingsOverlay->OnCoreSettingToggled.Add(this, &QZGameSettings::HandleOnCoreSettingToggled);
    // Custom events are raised again as the module's own. Subscribers thus hold on to the module
    // and stay connected when the overlay is replaced.
    gameSettingsOverlay->OnCustomSettingToggled.Add(
        this, [this](const std::string& id, bool state) { OnCustomSettingToggled.Raise(id, state); });
    gameSettingsOverlay->OnCustomMultiOptionToggleToggled.Add(
        this, [this](const std::string& id, int index) { OnCustomMultiOptionToggleToggled.Raise(id, index); });
    gameSettingsOverlay->OnCustomSettingButtonTapped.Add(
        this, [this](const std::string& id) { OnCustomButtonTapped.Raise(id); });
    gameSettingsOverlay->OnCloseButtonTapped.Add(this, &QZGameSettings::Close);
}

void QZGameSettings::UnloadService() {
    if (!gameSettingsOverlay) return;
    QZLogger::Log(GetModuleKey() + " Unloading Game Settings Service");
    Hub::GetEvent<OnAllServicesDisabled>().Unsubscribe(this, &QZGameSettings::UnloadService);
    Hub::GetEvent<OnModuleScreenGrantedEvent>().Unsubscribe(this, &QZGameSettings::HandleOnScreenGranted);
    Hub::GetEvent<OnModuleScreenDeniedEvent>().Unsubscribe(this, &QZGameSettings::HandleOnScreenDenied);
    gameSettingsOverlay->Self()->Destroy();
    // Cleared so that HasOverlay turns false and the next TryLoadGameSettingsService builds a new
    // overlay instead of returning early.
    gameSettingsOverlay = nullptr;
}

// Nothing opens here and no state changes, which is why a denial has nothing to undo.
void QZGameSettings::RequestScreen() {
    Hub::GetEvent<OnModuleScreenRequestEvent>().Publish(ServiceName());
}

void QZGameSettings::HandleOnScreenGranted(const std::string& moduleKey) {
    // The event carries the key of the module it is meant for, so grants for others are skipped.
    if (moduleKey != GetModuleKey() || !gameSettingsOverlay) return;
    QZLogger::Log(GetModuleKey() + " OnModuleScreenGrantedEvent");
    isInBackground = false;
    SetOnScreen(true);
}

void QZGameSettings::HandleOnScreenDenied(const std::string& moduleKey) {
    if (moduleKey == GetModuleKey()) QZLogger::Log(GetModuleKey() + " OnModuleScreenDeniedEvent");
}

// Clearing the flag makes this a real close: TryMoveModuleToScreen won't bring the overlay back
// afterwards.
void QZGameSettings::Close() {
    isInBackground = false;
    SetOnScreen(false);
}

// Needs a loaded overlay, as it doesn't check for one itself. The overlay is told before the
// notice goes out, so listeners hear of a change that has already been made.
void QZGameSettings::SetOnScreen(bool isOnScreen) {
    if (isOnScreen)
        gameSettingsOverlay->Show();
    else
        gameSettingsOverlay->Hide();
    Hub::GetEvent<OnModuleOnScreenEvent>().Publish(GetModuleKey(), isOnScreen);
}

bool QZGameSettings::IsModuleOnScreen() const {
    return HasOverlay() && gameSettingsOverlay->IsShowing();
}

// The result tells whether this call moved anything: false means the overlay wasn't showing, and
// then no notice is published.
bool QZGameSettings::TryMoveModuleToBackground() {
    if (!IsModuleOnScreen()) return false;
    // Before the notice, so that the registry brings back nothing for it.
    isInBackground = true;
    SetOnScreen(false);
    return true;
}

// Brings back only what TryMoveModuleToBackground put away. The result says whether the module is
// on screen now, so it is also true, without a new notice, when the overlay was already showing.
bool QZGameSettings::TryMoveModuleToScreen() {
    if (isInBackground && gameSettingsOverlay) {
        isInBackground = false;
        SetOnScreen(true);
    }
    return IsModuleOnScreen();
}

// The path for the player's own choice, and the one that saves. The saved value is what
// HandleOnShouldEnable later goes back to.
void QZGameSettings::HandleOnCoreSettingToggled(QZCoreGameSettingType setting, bool state) {
    GameSettingsDataManager::SaveToggleState(EnumName(setting), state);
    Apply(setting, state);
}

void QZGameSettings::HandleOnShouldEnable(QZGameSettingsProxySetting setting) {
    const auto core =
        setting == QZGameSettingsProxySetting::SFX ? QZCoreGameSettingType::SFX : QZCoreGameSettingType::Music;
    // Returns to the saved choice rather than forcing the setting on: if the player has switched
    // music off, an enable event for music leaves it off.
    ApplyForAWhile(core, GameSettingsDataManager::GetToggleState(EnumName(core)));
}

void QZGameSettings::HandleOnShouldDisable(QZGameSettingsProxySetting setting) {
    ApplyForAWhile(
        setting == QZGameSettingsProxySetting::SFX ? QZCoreGameSettingType::SFX : QZCoreGameSettingType::Music, false);
}

// No timer is involved. The state holds until the next event or toggle for the same setting, and
// the saved value stays as it was.
void QZGameSettings::ApplyForAWhile(QZCoreGameSettingType setting, bool state) {
    QZGameSettingsLog.Info("Toggling {} to {}", EnumName(setting), state ? "True" : "False");
    Apply(setting, state);
}

// The field changes before the event is raised, so a handler that reads the module sees the new
// state. Listeners are told even if the value is the same as before. The proxy is optional and is
// told last.
void QZGameSettings::Apply(QZCoreGameSettingType setting, bool state) {
    (setting == QZCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = state;
    OnCoreSettingToggled.Raise(setting, state);
    if (const Ref<QZGameSettingsProxy> proxy = QZGameSettingsProxy::Instance())
        proxy->DoOnSettingChanged(setting, state);
}

// Without a ready overlay the request is dropped, not kept for later, so it has to come after
// initialisation and loading. The same holds for the other custom setting calls below.
void QZGameSettings::AddCustomSettingButton(const std::string& id, const std::string& title, const std::string& icon) {
    if (HasOverlay()) gameSettingsOverlay->AddCustomButton(id, title, icon);
}

void QZGameSettings::AddCustomToggleableSettingButton(const std::string& id, const std::string& title, bool toggleState,
                                                      const std::string& icon) {
    // The overlay takes the icon before the state, the reverse of this method's own order.
    if (HasOverlay()) gameSettingsOverlay->AddCustomToggleButton(id, title, icon, toggleState);
}

void QZGameSettings::AddCustomMultiOptionSettingToggle(const QZGameSettingsMutiOptionConfig& config) {
    // Passes the address of the caller's own object; no copy is made here.
    if (HasOverlay()) gameSettingsOverlay->AddCustomMultiOptionToggle(&config);
}

void QZGameSettings::SetCustomToggleButtonState(const std::string& id, bool targetState) {
    if (HasOverlay()) gameSettingsOverlay->SetCustomToggleButtonState(id, targetState);
}

void QZGameSettings::SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex) {
    if (HasOverlay()) gameSettingsOverlay->SetCustomMultiOptionToggleState(id, buttonIndex);
}
