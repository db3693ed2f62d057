/*
 * Reads and writes named switches through the Android plugin, or through preferences where the
 * plugin does not answer. On iOS a read gives false and a write is dropped.
 */
#include "shell/ui/device/QZBaseNativeSettings.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"

namespace {
constexpr Plugin androidSettings("com.kestova.qzbase.QZBaseAndroidSettings");
}

std::string QZBaseNativeSettings::GetKey(const std::string& key) {
    return "NativeSettings_" + key;
}

bool QZBaseNativeSettings::GetBoolValue(const std::string& key) {
    if (Device::IsIOS()) return false;
    const bool stored = Preferences::GetInt(GetKey(key)) != 0;
    // The preference counts on Android only when the call yields no boolean.
    return Device::IsAndroid() ? androidSettings.Call("getBoolean", {key, "false"}).BoolOr(stored) : stored;
}

void QZBaseNativeSettings::SetBoolValue(const std::string& key, bool value) {
    if (Device::IsIOS()) return;
    // A call that was carried out ends here, and the preference keeps its former value.
    if (Device::IsAndroid() && androidSettings.Call("setBoolean", {key, value ? "true" : "false"}).isScripted) return;
    Preferences::SetInt(GetKey(key), value);
    Preferences::Save();
}
