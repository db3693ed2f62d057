/*
 * Arms on a press made while in front, and reports and consumes only the release that follows it.
 */
#include "shell/ui/BackKeyLatch.h"

#include "engine/input/Input.h"

#include <utility>

bool BackKeyLatch::WasReleased(bool isInFront) {
    if (Input::WasPressed(Key::Escape)) isArmed = isInFront;
    if (!Input::WasReleased(Key::Escape)) return false;
    if (!std::exchange(isArmed, false) || !isInFront) return false;
    Input::Consume(Key::Escape);
    return true;
}
