#pragma once

#include "common/helpers/ModuleLog.h"

/// The voice of the center's classes in the log, each under its own name.
constexpr ModuleLog QZMyCenterLogger(std::string_view className) {
    return {"teal", className};
}

namespace QZMyCenterAPIVersion {
/// Of the backend's section.
inline constexpr char APIVersion[] = "2";
} // namespace QZMyCenterAPIVersion

/// What the center tells the parents' gate that it guards.
namespace QZMyCenterAccessPoints {
inline constexpr char OpenMyCenterButton[] = "QZMyCenterOpenMyCenterButton";
inline constexpr char NewsPage[] = "QZMyCenterNewsPage";
} // namespace QZMyCenterAccessPoints
