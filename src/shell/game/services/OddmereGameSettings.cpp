/*
 * Holds the sound, music and test-mode switches for the run and applies them to the sound player
 * and the touch input. The setup subscribes to later changes and then reads the present values
 * once. When a setting changes, its stored value is read again and the mute is worked out anew
 * from it. The debug console and the test mode report through two listeners kept in the same
 * state.
 */
#include "shell/game/services/OddmereGameSettings.h"

#include "common/input/QZInput.h"
#include "common/sound/SoundPlayer.h"
#include "services/guard/qa/QATestUIController.h"
#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "services/guard/test_mode/QZBaseTestMode.h"
#include "shell/framework/console/QZConsole.h"

namespace {

/// Keeps touches from the game while the debug console is shown.
struct OddmereConsoleListener : Tracked, QZConsole::IQZConsoleListener {
    void HandleOnConsoleToggled(bool isVisible) override { OddmereGameSettings::ToggleInput(!isVisible); }
};

/// The testers' tools come only where the test mode is allowed, whatever its stored switch says.
struct OddmereTestModeListener : Tracked {
    void HandleOnEnableTestMode() { OddmereGameSettings::SetTestMode(QZBaseTestMode::Instance()->IsEnabled()); }
};

struct State {
    OddmereConsoleListener consoleListener;
    OddmereTestModeListener testModeListener;
    bool setup = false;
    bool isTestMode = false;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
};

constinit PerRun<State> state;

void UpdateSound() {
    // Stored before the call below, because ToggleSound reads this field to work out the mute.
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
    // The flag is set before the rest runs, so a second call returns here and no handler is added
    // twice. QZBaseLaunched answers true from this point on.
    if (std::exchange(state->setup, true)) return;
    // The new value passed with the event is ignored, since the update functions read it
    // themselves. Each setting other than Music leads to a refresh of the sound.
    QZGameSettingsProxyManager::Instance().OnSettingChanged.Add(nullptr, [](QZGameSettingsProxySetting setting, bool) {
        if (setting == QZGameSettingsProxySetting::Music)
            UpdateMusic();
        else
            UpdateSound();
    });
    UpdateSound();
    UpdateMusic();
    QZBaseTestMode::Instance()->OnTestModeToggled.Bind(&state->testModeListener,
                                                       &OddmereTestModeListener::HandleOnEnableTestMode);
    // The event tells only of later toggles, so the present state has to be fetched here.
    SetTestMode(QZBaseTestMode::Instance()->IsEnabled());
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
    // The controller is asked for only when the mode is switched on, as the test stops at a false
    // flag.
    if (enabled && QATestUIController::Instance()) Log::Info("Enabled QA testmode.");
}

bool IsSoundEnabled() {
    return state->isSoundEnabled;
}

bool IsMusicEnabled() {
    return state->isMusicEnabled;
}

void ToggleSound(bool on) {
    // Sound needs both the caller's wish and the stored switch. With on true and the switch off,
    // !(true && false) is true, so the sounds are muted.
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
