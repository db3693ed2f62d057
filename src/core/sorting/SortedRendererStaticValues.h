#pragma once

#include "engine/drawing/SortingLayer.h"

/// The scheme of depth: a floor's height is cut into five layers, and each layer into levels of 70 orders.
namespace SortedRendererStaticValues {

inline constexpr SortingLayer SortingLayerBackground = SortingLayer::Background;
inline constexpr SortingLayer SortingLayerDock = SortingLayer::Dock;
inline constexpr SortingLayer SortingLayerFrontPlan = SortingLayer::FrontPlan;
inline constexpr SortingLayer SortingLayerUI = SortingLayer::UI;

/// The index of the frontmost range layer.
inline constexpr int SortingLayerRangeCount = 4;
inline constexpr int SortingOrderMax = 32667;
inline constexpr int SortingOrderLevelCount = 466;
/// The orders of one object's renderers must fit within this.
inline constexpr int SortingOrderDistancePerLevel = 70;

} // namespace SortedRendererStaticValues
