/*
 * Keeps one finger's record through its life: Init fills it for a landing, Report carries it on,
 * and Reset empties it so that another finger can use it.
 */
#include "common/input/QZTouch.h"

#include "engine/timing/Time.h"

#include <fmt/core.h>

QZTouch::QZTouch(int finger, TouchPhase phase, Vec2 position, Vec2 delta, float seconds, bool overUI, bool fake) {
    Init(finger, phase, position, delta, seconds, overUI, fake);
}

QZTouch& QZTouch::Init(int finger, TouchPhase phase, Vec2 position, Vec2 delta, float seconds, bool overUI, bool fake) {
    fingerId = finger;
    touchPhase = phase;
    // Report leaves startPosition alone, so it stays where the finger landed.
    touchPosition = startPosition = position;
    deltaPosition = delta;
    deltaTime = seconds;
    isOverUI = overUI;
    isFake = fake;
    hasPanned = false;
    return *this;
}

void QZTouch::Report(TouchPhase phase, Vec2 position) {
    touchPhase = phase;
    // Must come before touchPosition is overwritten: from (10, 10) to (13, 10) the delta is (3,
    // 0).
    deltaPosition = position - touchPosition;
    touchPosition = position;
    deltaTime = Time::Delta();
}

void QZTouch::Reset() {
    Init(NoFinger, TouchPhase::Canceled, Vec2(0), Vec2(0), 0, false, false);
    // Init does not touch the receiver, so without this line the next finger would start with the
    // old one.
    raycastReceiver = nullptr;
}

std::string QZTouch::ToString() const {
    return fmt::format("finger id : {}\ntouchPhase : {}\ntouchPosition : ({}, {})\ndeltaPosition : ({}, {})"
                       "\ndeltaTime : {}\nisOverUI : {}\nisFake : {}",
                       fingerId, EnumName(touchPhase), touchPosition.x, touchPosition.y, deltaPosition.x,
                       deltaPosition.y, deltaTime, isOverUI, isFake);
}
