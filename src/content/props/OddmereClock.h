#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class QZRaycastReceiver;

/// A clock that shows the device's time, and runs on by the hour while a finger rests on it.
class OddmereClock : public Component, public IInitializeable {
public:
    static void Describe(Type<OddmereClock>& type);

    /// Only the first call acts.
    void Initialize() override;
    void OnFirstFrame() override;

protected:
    Ref<Object> HourHand() const { return hourHand; }
    Ref<Object> MinuteHand() const { return minuteHand; }
    void HandleOnTouch();
    void HandleOnTouchUp();

    /// The seconds of a full turn of the minute hand.
    float duration = 1.5f;

private:
    void MoveArrow();
    void OnMoveArrowFinish();

    /// For a clock that no location sets up.
    bool autoSetup = false;
    Ref<Object> hourHand;
    Ref<Object> minuteHand;
    Ref<QZRaycastReceiver> touchReceiver;
    /// Hours from UTC; the device's own zone when absent.
    std::optional<int> timeZoneOffset;

    bool initialized = false;
    bool isMoving = false;
    bool isTouching = false;
    PropSound sound;
};
