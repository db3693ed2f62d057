/*
 * Sets both hands once from the local time, then turns them on for as long as a touch lasts. A
 * touch starts the sound and one run of the hands, and each run ends with the minute hand at
 * twelve, where the touch flag decides between another run and silence. Letting go only clears
 * that flag, so a run is always played out to the full hour.
 */
#include "content/props/OddmereClock.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"

namespace {
constexpr float DegreesPerHour = 30;
constexpr float DegreesPerMinute = 6;
} // namespace

void OddmereClock::Describe(Type<OddmereClock>& type) {
    type.Base<Component>()
        .Optional("autoSetup", &OddmereClock::autoSetup)
        .Required("hourHand", &OddmereClock::hourHand)
        .Required("minuteHand", &OddmereClock::minuteHand)
        .Derived("touchReceiver", &OddmereClock::touchReceiver)
        .Optional("timeZoneOffset", &OddmereClock::timeZoneOffset);
}

void OddmereClock::OnFirstFrame() {
    if (autoSetup) Initialize();
}

void OddmereClock::Initialize() {
    if (std::exchange(initialized, true)) return;
    const DateTime now = Time::Local();
    // May fall below zero, which still turns the hand rightly: hour 2 with offset -5 on a device
    // at UTC+3 gives -6, and -30 * -6 = 180 degrees is six o'clock.
    const int hour = timeZoneOffset ? now.hour + *timeZoneOffset - Time::UtcOffsetSeconds() / 3600 : now.hour;
    hourHand->SetLocalEuler({0, 0, -DegreesPerHour * float(hour % 12)});
    minuteHand->SetLocalEuler({0, 0, -DegreesPerMinute * float(now.minute)});
    if (touchReceiver) touchReceiver->OnTouch.Bind(this, &OddmereClock::HandleOnTouch);
}

void OddmereClock::HandleOnTouch() {
    if (isMoving) return;
    isTouching = true;
    sound.Play(SoundInfo::Find("Clock"_sound), Self());
    MoveArrow();
    QZInput::Instance()->OnTouchUp.Bind(this, &OddmereClock::HandleOnTouchUp);
}

void OddmereClock::HandleOnTouchUp() {
    QZInput::Instance()->OnTouchUp.Remove(this, &OddmereClock::HandleOnTouchUp);
    isTouching = false;
}

void OddmereClock::MoveArrow() {
    isMoving = true;
    const float angle = minuteHand->LocalEuler().z;
    // A hand within 3 degrees of twelve gets a whole turn instead of a run of almost no length. An
    // angle of 90 gives a quarter turn in 1.5 * 90 / 360 = 0.375 seconds.
    const float toTwelve = angle < DegreesPerMinute / 2 ? 360 : angle;
    const auto turn = [seconds = toTwelve / 360 * duration](Ref<Object> hand, float degrees) {
        return Tweens::Rotate(hand, {0, 0, -degrees}, seconds, Turn::Additive, Space::Local).SetEase(Ease::Linear);
    };
    Tweens::Sequence(this)
        .Append(turn(minuteHand, toTwelve))
        .Join(turn(hourHand, DegreesPerHour))
        .OnComplete({this, &OddmereClock::OnMoveArrowFinish});
}

void OddmereClock::OnMoveArrowFinish() {
    // Set exactly, so that rounding does not add up over the runs and the next one starts as a
    // full turn.
    minuteHand->SetLocalEuler(Vec3(0));
    isMoving = false;
    isTouching ? MoveArrow() : sound.Stop();
}
