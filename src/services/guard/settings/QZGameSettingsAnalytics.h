#pragma once

#include <string>

/// What parents change in the settings, to Flurry, the engine's analytics and SensorsData.
namespace QZGameSettingsAnalytics {

void SendGameSettingsToggleEvent(const std::string& eventName, bool enable);
void SendGameSettingsSFXToggleEvent(bool enable);
void SendGameSettingsBGMToggleEvent(bool enable);
void SendCustomNormalButtonTapEvent(const std::string& id);
void SendCustomToggleButtonToggleEvent(const std::string& id, bool enable);
void SendCustomMultiOptionToggleButtonToggleEvent(const std::string& id, const std::string& buttonName);

} // namespace QZGameSettingsAnalytics
