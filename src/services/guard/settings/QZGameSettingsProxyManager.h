#pragma once

#include "common/events/QZBaseEventAggregator.h"
#include "engine/base/Event.h"
#include "engine/data/Enum.h"

#include <memory>

NAMED_ENUM(QZGameSettingsProxySetting, SFX, Music);

// Silence a setting for a while, and go back to the player's choice. Neither is stored.
struct OnGameSettingShouldDisable : QZBaseEventBase<QZGameSettingsProxySetting> {};
struct OnGameSettingShouldEnable : QZBaseEventBase<QZGameSettingsProxySetting> {};

/// Whatever knows the player's settings. Found through `type.Base<IQZGameSettingsProxy>()`.
class IQZGameSettingsProxy : public Tracked {
public:
    virtual bool GetSettingState(QZGameSettingsProxySetting setting) const = 0;

    Event<QZGameSettingsProxySetting, bool> OnSettingChanged;
};

/// Tells the game whether sounds and music are wanted, without its knowing the settings module.
class QZGameSettingsProxyManager : public Tracked {
public:
    static QZGameSettingsProxyManager& Instance() { return RunValue<QZGameSettingsProxyManager>(); }

    void Initialize();
    /// False before Initialize.
    bool GetSettingState(QZGameSettingsProxySetting setting) const { return proxy && proxy->GetSettingState(setting); }

    Event<QZGameSettingsProxySetting, bool> OnSettingChanged;

private:
    std::unique_ptr<IQZGameSettingsProxy> proxy;
    bool isInitialized = false;
};
