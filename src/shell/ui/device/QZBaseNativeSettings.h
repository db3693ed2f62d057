#pragma once

#include <string>

/// Switches that the device's own code reads too. iOS keeps none.
namespace QZBaseNativeSettings {

bool GetBoolValue(const std::string& key);
void SetBoolValue(const std::string& key, bool value);
/// The preference in which a device without its own store keeps the switch.
std::string GetKey(const std::string& key);

} // namespace QZBaseNativeSettings
