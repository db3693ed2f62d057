#include "shell/game/services/OddmereGameSettings.h"

#include "common/input/QZInput.h"
#include "common/sound/SoundPlayer.h"
#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "shell/framework/console/QZConsole.h"

namespace {

/// Keeps touches from the game while the debug console is shown.
struct OddmereConsoleListener : Tracked, QZConsole::IQZConsoleListener {
    void HandleOnConsoleToggled(bool isVisible) override { OddmereGameSettings::ToggleInput(!isVisible); }
};

struct State {
    OddmereConsoleListener consoleListener;
    bool setup = false;
    bool isTestMode = false;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
};

constinit PerRun<State> state;

void UpdateSound() {
    state->isSoundEnabled = QZGameSettingsProxyManager::Instance().GetSettingState(QZGameSettingsProxySetting::SFX);
    OddmereGameSettings::ToggleSound(true);
}

void UpdateMusic() {
    state->isMusicEnabled = QZGameSettingsProxyManager::Instance().GetSettingState(QZGameSettingsProxySetting::Music);
    OddmereGameSettings::ToggleMusic(true);
}

} // namespace

namespace OddmereGameSettings {

void Setup() {
    if (std::exchange(state->setup, true)) return;
    QZGameSettingsProxyManager::Instance().OnSettingChanged.Add(nullptr, [](QZGameSettingsProxySetting setting, bool) {
        if (setting == QZGameSettingsProxySetting::Music)
            UpdateMusic();
        else
            UpdateSound();
    });
    UpdateSound();
    UpdateMusic();
    // PENDING(QZBaseTestMode): OnTestModeToggled runs SetTestMode, and so does IsEnabled() now
    QZConsole::RegisterListener(&state->consoleListener);
}

bool QZBaseLaunched() {
    return state->setup;
}

bool IsTestMode() {
    return state->isTestMode;
}

void SetTestMode(bool enabled) {
    state->isTestMode = enabled;
    // PENDING(QATestUIController): if (enabled && Instance()) Log::Info("Enabled QA testmode.")
}

bool IsSoundEnabled() {
    return state->isSoundEnabled;
}

bool IsMusicEnabled() {
    return state->isMusicEnabled;
}

void ToggleSound(bool on) {
    SoundPlayer::ToggleSoundsMute(!(on && state->isSoundEnabled));
}

void ToggleMusic(bool on) {
    SoundPlayer::ToggleMusicMute(!(on && state->isMusicEnabled));
}

void ToggleInput(bool on) {
    if (on)
        QZInput::Instance()->EnableInput();
    else
        QZInput::Instance()->DisableInput();
}

void ResetGame() {
    Log::Info("<==> reset game");
}

} // namespace OddmereGameSettings
