/*
 * Turns a number into a sorting layer, failing for one outside the enum.
 */
#include "engine/drawing/SortingLayer.h"

#include "engine/base/Failure.h"

SortingLayer SortingLayerAt(int value) {
    // Relies on UI staying the last layer.
    if (value < 0 || value > SortingLayerValue(SortingLayer::UI)) Fail("there is no sorting layer {}", value);
    return static_cast<SortingLayer>(value);
}
