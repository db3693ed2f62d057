#pragma once

#include "engine/Prelude.h"

/// What the cross-promotion panels report, and the store address that a tap opens.
namespace CP3AnalyticsHelper {

inline constexpr char EventTap[] = "XP3_Tap";
inline constexpr char EventTapSuccess[] = "XP3_TapSuccess";
inline constexpr char EventShown[] = "XP3_Shown";
inline constexpr char EventOpenPanel[] = "XP3_OpenPanel";

/// Whatever the gate's outcome.
void SendIconTappedEvent(const std::string& bundleId, int indexOnPanel, const std::string& featureType);
void SendIconTapSuccessEvent(const std::string& bundleId, int indexOnPanel, const std::string& featureType);
void SendIconsShownEvent(int numberOfIcons);
void SendOpenPanelEvent();
/// An address that ends in the placeholder of the advertising identifier gets the device's, or "none".
std::string TryToAppendIDFA(std::string url);

} // namespace CP3AnalyticsHelper
