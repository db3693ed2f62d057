#pragma once

#include "engine/device/Device.h"

/// Whether the app may use cellular data. Only iOS tells.
namespace QZReachability {

using QZCellularDataState = CellularData;

inline QZCellularDataState GetCellularDataState() {
    return Device::IsIOS() ? Device::Profile().cellularData : QZCellularDataState::Unknown;
}

} // namespace QZReachability
