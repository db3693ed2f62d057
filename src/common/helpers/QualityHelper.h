#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(DeviceQualities, Lowest, Low, High);

/// Rates the device once, at the start.
class QualityHelper {
public:
    NESTED_ENUM(QualityLevels, iOSDefault, AndroidLowest, AndroidLow, AndroidHigh, IOSLow);

    static void SelectQuality();
    static QualityLevels PickQualityForAndroid();
    static bool HasOldShaderSupport();
    static QualityLevels GetQualityLevelBasedOnProcessorValue();
    static void SetDeviceQuality(QualityLevels level);
    static QualityLevels GetCurrentQualityLevel();
    /// High until a level is selected.
    static DeviceQualities DeviceQuality();
};
