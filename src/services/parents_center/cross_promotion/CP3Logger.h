#pragma once

#include "common/helpers/ModuleLog.h"

/// The voices of the cross-promotion module in the framework's log.
namespace CP3Logger {

inline constexpr std::string_view Color = "#BEC60D";

inline constexpr ModuleLog Module{Color, "QZCrossPromotion3"};
inline constexpr ModuleLog DataManager{Color, "CP3DataManager"};
inline constexpr ModuleLog DataPersistence{Color, "CP3DataPersistence"};
inline constexpr ModuleLog RequestProcessor{Color, "CP3DataRequestProcessor"};
inline constexpr ModuleLog PlatformHelperManager{Color, "CP3PlatformHelperManager"};

} // namespace CP3Logger
