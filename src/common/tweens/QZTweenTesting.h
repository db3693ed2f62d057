/*
 * Holds the settings of one trial motion, while the subclass fixes the kind of transform that it
 * works on. The two subclasses differ only in that kind and in the default strength of a shake.
 */
#pragma once

#include "common/tweens/QZTweenMotionParams.h"

/// Tries a tween out on its object, for a button to call.
class QZTweenTesting : public Component {
public:
    static void Describe(Type<QZTweenTesting>& type);

    void RunTest();
    void StopCurrent();
    void StopAll();

protected:
    // The transform type is set here alone and is not among the described fields, so data cannot
    // change it.
    QZTweenTesting(QZTweenMotionTransformType transformType, float shakeMagnitude)
        : transformType(transformType), testMagnitudeForShake(shakeMagnitude) {}

private:
    QZTweenMotionTransformType transformType;
    QZTweenMotionType testType = QZTweenMotionType::MOVE;
    QZTweenMotionSpace testSpaceType = QZTweenMotionSpace::LOCAL;
    // An end value, not a distance to travel.
    Vec3 testValue{0};
    float testDuration = 1;
    float testMagnitudeForShake;
    QZTweenEaseType easeType = QZTweenEaseType::LinearNone;
};

class QZTweenTransformTesting : public QZTweenTesting {
public:
    static void Describe(Type<QZTweenTransformTesting>& type);

    QZTweenTransformTesting() : QZTweenTesting(QZTweenMotionTransformType::GENERAL, 1) {}
};

class QZTweenRectTransformTesting : public QZTweenTesting {
public:
    static void Describe(Type<QZTweenRectTransformTesting>& type);

    // A shake shifts the anchored position by up to 10 either way, against 1 for the local
    // position in the general variant.
    QZTweenRectTransformTesting() : QZTweenTesting(QZTweenMotionTransformType::RECT, 10) {}
};
