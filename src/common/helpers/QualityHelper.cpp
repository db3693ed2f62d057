/*
 * Rates an Android device by its shader level and then by its processor, and keeps the result for
 * the run. SelectQuality picks the fine level first and then maps it to one of three coarse
 * qualities. Until it runs, both getters return the defaults of the state.
 */
#include "common/helpers/QualityHelper.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"

namespace {

using QualityLevels = QualityHelper::QualityLevels;

constexpr int OldestGoodShaderLevel = 30;
// Processors times their megahertz.
constexpr int LowProcessorValue = 2500, HighProcessorValue = 6500;

struct State {
    QualityLevels level = QualityLevels::iOSDefault;
    DeviceQualities deviceQuality = DeviceQualities::High;
};
PerRun<State> state;

} // namespace

void QualityHelper::SelectQuality() {
    state->level = PickQualityForAndroid();
    SetDeviceQuality(state->level);
    Log::Info("{} has been selected for the device. - QualityHelper", EnumName(state->deviceQuality));
}

QualityLevels QualityHelper::PickQualityForAndroid() {
    // An old shader level settles the matter alone: a device below 30 gets AndroidLow however fast
    // its processor is.
    return HasOldShaderSupport() ? QualityLevels::AndroidLow : GetQualityLevelBasedOnProcessorValue();
}

bool QualityHelper::HasOldShaderSupport() {
    Log::Info("Android Level Check - Shader level: {}", Device::Profile().shaderLevel);
    return Device::Profile().shaderLevel < OldestGoodShaderLevel;
}

QualityLevels QualityHelper::GetQualityLevelBasedOnProcessorValue() {
    // Two processors at 1000 MHz give 2000, the lowest level; four at 1200 give 4800, low; eight
    // at 2000 give 16000, high. A value of exactly 2500 is already low, and 6500 already high.
    const int value = Device::Profile().processorCount * Device::Profile().processorMegahertz;
    Log::Info("Android Level Check - Processor Value: {}", value);
    if (value < LowProcessorValue) return QualityLevels::AndroidLowest;
    return value < HighProcessorValue ? QualityLevels::AndroidLow : QualityLevels::AndroidHigh;
}

// Changes only the coarse quality; GetCurrentQualityLevel still returns the level stored by
// SelectQuality.
void QualityHelper::SetDeviceQuality(QualityLevels level) {
    switch (level) {
    case QualityLevels::AndroidLowest:
    case QualityLevels::IOSLow: state->deviceQuality = DeviceQualities::Lowest; break;
    case QualityLevels::AndroidLow: state->deviceQuality = DeviceQualities::Low; break;
    case QualityLevels::iOSDefault:
    case QualityLevels::AndroidHigh: state->deviceQuality = DeviceQualities::High; break;
    }
}

QualityLevels QualityHelper::GetCurrentQualityLevel() {
    return state->level;
}

DeviceQualities QualityHelper::DeviceQuality() {
    return state->deviceQuality;
}
