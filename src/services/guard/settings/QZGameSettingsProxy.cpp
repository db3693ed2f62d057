/*
 * Stores the two switches as numbers and keeps a live copy of them in the proxy, which reads the
 * stored values once, when it is made. Later changes reach the copy through DoOnSettingChanged,
 * which stores nothing; saving is a separate call to SaveToggleState.
 */
#include "services/guard/settings/QZGameSettingsProxy.h"

#include "engine/services/Preferences.h"

namespace {

struct ProxySlot {
    Ref<QZGameSettingsProxy> instance;
};

constinit PerRun<ProxySlot> slot;

// The name "SFX" becomes the key "QZGameSettings_SFX".
std::string StoredKey(std::string_view name) {
    return GameSettingsDataManager::Prefix + std::string(name);
}

} // namespace

namespace GameSettingsDataManager {

bool GetToggleState(std::string_view key) {
    return Preferences::GetInt(StoredKey(key), 1) == 1;
}

void SaveToggleState(std::string_view key, bool enabled) {
    Preferences::SetInt(StoredKey(key), enabled ? 1 : 0);
    Preferences::Save();
}

} // namespace GameSettingsDataManager

void QZGameSettingsProxy::Describe(Type<QZGameSettingsProxy>& type) {
    type.Base<IQZGameSettingsProxy>();
}

Ref<QZGameSettingsProxy> QZGameSettingsProxy::Instance() {
    return slot->instance;
}

QZGameSettingsProxy::QZGameSettingsProxy()
    : sfxEnabled(GameSettingsDataManager::GetToggleState(EnumName(QZCoreGameSettingType::SFX))),
      musicEnabled(GameSettingsDataManager::GetToggleState(EnumName(QZCoreGameSettingType::Music))) {
    slot->instance = this;
}

QZGameSettingsProxy::~QZGameSettingsProxy() {
    // A newer proxy may have taken the slot already, and must stay in it.
    if (slot->instance == this) slot->instance = nullptr;
}

bool QZGameSettingsProxy::GetSettingState(QZGameSettingsProxySetting setting) const {
    return setting == QZGameSettingsProxySetting::SFX ? sfxEnabled : musicEnabled;
}

void QZGameSettingsProxy::DoOnSettingChanged(QZCoreGameSettingType setting, bool state) {
    // The copy is updated before the event, so a listener calling GetSettingState gets the new
    // value.
    const bool isMusic = setting != QZCoreGameSettingType::SFX;
    (isMusic ? musicEnabled : sfxEnabled) = state;
    OnSettingChanged.Raise(isMusic ? QZGameSettingsProxySetting::Music : QZGameSettingsProxySetting::SFX, state);
}
