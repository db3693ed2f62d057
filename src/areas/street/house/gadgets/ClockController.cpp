/*
 * Opens the inherited hour length and touch handlers to the clock's data; OddmereClock does the
 * rest.
 */
#include "areas/street/house/gadgets/ClockController.h"

void ClockController::Describe(Type<ClockController>& type) {
    type.Base<OddmereClock>()
        .Optional("duration", &ClockController::duration)
        .Action("OnTouch", &ClockController::HandleOnTouch)
        .Action("OnTouchUp", &ClockController::HandleOnTouchUp);
}
