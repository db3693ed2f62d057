/*
 * Turns each change in the settings into a named event, with the new state as its one parameter
 * except for a plain tap, and passes it to a single helper that picks the receiving services.
 * Nothing is kept between calls.
 */
#include "services/guard/settings/QZGameSettingsAnalytics.h"

#include "services/analytics/QZAnalytics.h"

namespace {

void Send(const std::string& eventName, const QZAnalyticsParameters& parameters = {}) {
    QZAnalytics::Report(AnalyticsService::Flurry | AnalyticsService::StagioAnalytics | AnalyticsService::SensorsData,
                        eventName, parameters);
}

const char* State(bool enable) {
    return enable ? "On" : "Off";
}

} // namespace

namespace QZGameSettingsAnalytics {

void SendGameSettingsToggleEvent(const std::string& eventName, bool enable) {
    Send(eventName, {{"State", State(enable)}});
}

void SendGameSettingsSFXToggleEvent(bool enable) {
    SendGameSettingsToggleEvent("GameSettings_SFX_Toggle", enable);
}

void SendGameSettingsBGMToggleEvent(bool enable) {
    SendGameSettingsToggleEvent("GameSettings_BGM_Toggle", enable);
}

void SendCustomNormalButtonTapEvent(const std::string& id) {
    Send("GameSettings_" + id + "_Tap");
}

void SendCustomToggleButtonToggleEvent(const std::string& id, bool enable) {
    Send("GameSettings_" + id + "_Toggle", {{"State", State(enable)}});
}

// Shares its event name with the on/off entries: the id "Level" with the option "Hard" sends
// GameSettings_Level_Toggle with State set to Hard.
void SendCustomMultiOptionToggleButtonToggleEvent(const std::string& id, const std::string& buttonName) {
    Send("GameSettings_" + id + "_Toggle", {{"State", buttonName}});
}

} // namespace QZGameSettingsAnalytics
