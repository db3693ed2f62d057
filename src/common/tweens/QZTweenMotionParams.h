/*
 * Describes one motion as plain data, on its way from the request through the queue to the routine
 * that plays it. Callers fill it by position, so the order of the fields matters.
 */
#pragma once

#include "common/tweens/QZTweenEasing.h"
#include "engine/Prelude.h"

NAMED_ENUM(QZTweenMotionType, NONE, MOVE, SCALE, ROTATE, SHAKE);
NAMED_ENUM(QZTweenMotionSpace, NONE, LOCAL, GLOBAL);
NAMED_ENUM(QZTweenMotionTransformType, NONE, RECT, GENERAL);
NAMED_ENUM(QZTweenAxis, Horizontal, Vertical);

/// One queued motion.
struct QZTweenMotionParams {
    QZTweenMotionType motionType = QZTweenMotionType::NONE;
    QZTweenMotionSpace motionSpace = QZTweenMotionSpace::NONE;
    QZTweenMotionTransformType transformType = QZTweenMotionTransformType::GENERAL;
    // The end position, Euler angles, scale or size, depending on the type; a shake ignores it.
    Vec3 targetVector{0};
    float duration = 0;
    QZTweenEaseType easeType = QZTweenEaseType::LinearNone;
    Callback<> onMotionFinished;
    // For a shake.
    QZTweenAxis axis = QZTweenAxis::Horizontal;
    float magnitude = 0;
};
