#pragma once

#include "engine/data/Enum.h"

/// From back to front. A layer's value is its position.
NAMED_ENUM(SortingLayer, Background, Range_00, Range_01, Range_02, Range_03, Range_04, Dock, FrontPlan, UI);

constexpr int SortingLayerValue(SortingLayer layer) {
    return static_cast<int>(layer);
}

/// Throws for a value that is no layer's.
SortingLayer SortingLayerAt(int value);
