#pragma once

#include "core/saving/records/SaveData.h"

/// How far the dock's row was scrolled.
struct DockData : SaveData {
    static void Describe(Type<DockData>& type);

    Vec3 Position{0};
};
