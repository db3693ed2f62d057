#pragma once

#include "common/helpers/ModuleLog.h"
#include "engine/Prelude.h"
#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "services/guard/settings/QZGameSettingsTypes.h"

inline constexpr ModuleLog QZGameSettingsLog{"brown", "QZGameSettings"};

/// The stored switches for sounds and music, which are on until a parent switches them off.
namespace GameSettingsDataManager {

inline constexpr char Prefix[] = "QZGameSettings_";

/// By the setting's name. Only a stored 1 is on; a missing value is on too.
bool GetToggleState(std::string_view key);
/// Written to the disk at once.
void SaveToggleState(std::string_view key, bool enabled);

} // namespace GameSettingsDataManager

/// Tells the game what the settings module decided, through the proxy manager.
class QZGameSettingsProxy : public IQZGameSettingsProxy {
public:
    static void Describe(Type<QZGameSettingsProxy>& type);
    /// The last one made, until it goes.
    static Ref<QZGameSettingsProxy> Instance();

    QZGameSettingsProxy();
    ~QZGameSettingsProxy() override;

    bool GetSettingState(QZGameSettingsProxySetting setting) const override;
    void DoOnSettingChanged(QZCoreGameSettingType setting, bool state);

private:
    bool sfxEnabled = true;
    bool musicEnabled = true;
};
