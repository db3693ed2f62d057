#pragma once

#include "engine/Prelude.h"
#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "services/guard/settings/QZGameSettingsTypes.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"
#include "shell/framework/modules/IServiceImplementer.h"

class QZGameSettingsOverlay;

/// The module behind the settings entry of the parents' center: it stores the switches for sounds and music, and lets
/// the game add entries of its own.
class QZGameSettings : public IQZBaseModuleProxy, public IServiceImplementer {
public:
    static void Describe(Type<QZGameSettings>& type);
    /// Before the module is initialised, one that does nothing.
    static QZGameSettings& Instance();

    bool SFXEnabled() const { return sfxEnabled; }
    bool MusicEnabled() const { return musicEnabled; }

    // The game's own entries. They last as long as the overlay, and nothing of them is stored. An icon is a picture's
    // name, or empty. Without an overlay these do nothing.
    void AddCustomSettingButton(const std::string& id, const std::string& title, const std::string& icon);
    void AddCustomToggleableSettingButton(const std::string& id, const std::string& title, bool toggleState,
                                          const std::string& icon);
    void AddCustomMultiOptionSettingToggle(const QZGameSettingsMutiOptionConfig& config);
    // These raise nothing.
    void SetCustomToggleButtonState(const std::string& id, bool targetState);
    void SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex);

    Event<QZCoreGameSettingType, bool> OnCoreSettingToggled;
    // With the entry's id.
    Event<const std::string&> OnCustomButtonTapped;
    Event<const std::string&, bool> OnCustomSettingToggled;
    Event<const std::string&, int> OnCustomMultiOptionToggleToggled;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZGameSettings; }
    bool IsModuleOnScreen() const override;
    bool IsModuleInTheBackground() const override { return isInBackground; }
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;
    std::string ServiceName() const override { return QZBaseModuleKeys::QZGameSettings; }
    int ServiceOrder() const override { return 20; }

private:
    bool HasOverlay() const;
    void TryLoadGameSettingsService();
    void LoadOverlay();
    void UnloadService();
    void RequestScreen();
    void HandleOnScreenGranted(const std::string& moduleKey);
    void HandleOnScreenDenied(const std::string& moduleKey);
    void Close();
    void SetOnScreen(bool isOnScreen);
    void HandleOnCoreSettingToggled(QZCoreGameSettingType setting, bool state);
    void HandleOnShouldEnable(QZGameSettingsProxySetting setting);
    void HandleOnShouldDisable(QZGameSettingsProxySetting setting);
    void ApplyForAWhile(QZCoreGameSettingType setting, bool state);
    void Apply(QZCoreGameSettingType setting, bool state);

    /// There while the service is loaded.
    Ref<QZGameSettingsOverlay> gameSettingsOverlay;
    bool sfxEnabled = true;
    bool musicEnabled = true;
    bool isInitialized = false;
    bool isInBackground = false;
};
