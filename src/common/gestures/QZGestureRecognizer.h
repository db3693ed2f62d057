#pragma once

#include "engine/base/Ref.h"

#include <vector>

class QZGesture;

/// Passes every touch to the registered gestures, and measures the screen in centimetres.
class QZGestureRecognizer {
public:
    static constexpr float inchesToCentimeters = 2.54f;

    /// The gestures belong to their callers; one that is destroyed drops out.
    static const std::vector<Ref<QZGesture>>& Gestures();
    static void AddGesture(Ref<QZGesture> gesture);
    static void RemoveGesture(Ref<QZGesture> gesture);
    static void RemoveAllGestures();

    static float ScreenPixelsPerCm();
    static float ScreenPixelsToCM(float pixels) { return pixels / ScreenPixelsPerCm(); }
};
