/*
 * Builds a motion from the values set on the component and queues it on the component's own
 * object. The three actions are registered by name. Stopping goes through QZTweenTransform, so it
 * calls no callback and adds no queue to an object that has none.
 */
#include "common/tweens/QZTweenTesting.h"

#include "common/tweens/QZTweenObjManager.h"
#include "common/tweens/QZTweenTransform.h"

void QZTweenTesting::Describe(Type<QZTweenTesting>& type) {
    type.Base<Component>()
        .Optional("testType", &QZTweenTesting::testType)
        .Optional("testSpaceType", &QZTweenTesting::testSpaceType)
        .Optional("testValue", &QZTweenTesting::testValue)
        .Optional("testDuration", &QZTweenTesting::testDuration)
        .Optional("testMagnitudeForShake", &QZTweenTesting::testMagnitudeForShake)
        .Optional("easeType", &QZTweenTesting::easeType)
        .Action("RunTest", &QZTweenTesting::RunTest)
        .Action("StopCurrent", &QZTweenTesting::StopCurrent)
        .Action("StopAll", &QZTweenTesting::StopAll);
}

void QZTweenTesting::RunTest() {
    QZTweenMotionParams motion{testType, testSpaceType, transformType, testValue, testDuration, easeType};
    if (testType == QZTweenMotionType::SHAKE) {
        // In any other space the shake would write the world position instead of the local or
        // anchored one.
        motion.motionSpace = QZTweenMotionSpace::LOCAL;
        motion.easeType = QZTweenEaseType::LinearNone;
        motion.magnitude = testMagnitudeForShake;
    }
    // Runs queue up behind each other. A second move to the same target starts where the first
    // ended, so it takes its time without visible movement.
    Self()->GetOrAdd<QZTweenObjManager>()->RunMotion(motion);
}

void QZTweenTesting::StopCurrent() {
    QZTweenTransform::StopCurrent(Self());
}

void QZTweenTesting::StopAll() {
    QZTweenTransform::StopAll(Self());
}

void QZTweenTransformTesting::Describe(Type<QZTweenTransformTesting>& type) {
    type.Base<QZTweenTesting>();
}

void QZTweenRectTransformTesting::Describe(Type<QZTweenRectTransformTesting>& type) {
    type.Base<QZTweenTesting>();
}
