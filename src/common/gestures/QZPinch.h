#pragma once

#include "common/gestures/QZTwoFingerGesture.h"

/// Both as parts of the fingers' distance when the pinch began.
struct QZPinchResult {
    float deltaScale = 0;
    float accumulatedScale = 1;
};

/// Two fingers whose distance changes by at least `minScaleDistance` centimetres.
class QZPinch : public QZTwoFingerGesture {
public:
    explicit QZPinch(float minScaleDistance) : minScaleDistance(minScaleDistance) {}

    Event<QZPinchResult> OnPinchStart, OnPinch, OnPinchEnd;

private:
    void Pair() override { firstDistance = Distance(); }
    void Follow() override;
    void End() override { OnPinchEnd.Raise(result); }
    float Distance() const;

    float minScaleDistance;
    float firstDistance = 0, initialDistance = 0, previousDistance = 0;
    QZPinchResult result;
};
