/*
 * Counts taps up to a set number, raises the event and begins again from zero, forgetting earlier
 * taps after too long a pause.
 */
#include "content/props/helpers/TapCountHelper.h"

void TapCountHelper::Describe(Type<TapCountHelper>& type) {
    type.Base<Component>()
        .Optional("needTapCount", &TapCountHelper::needTapCount)
        .Optional("timeLimit", &TapCountHelper::timeLimit)
        .Action("IncreaseTapCount", &TapCountHelper::IncreaseTapCount)
        .Raises("TapPlay", &TapCountHelper::TapPlay);
}

void TapCountHelper::IncreaseTapCount() {
    if (timeLimit > 0 && Time::Now() - lastTimeTaped > timeLimit) tapCount = 0;
    lastTimeTaped = Time::Now();
    if (++tapCount < needTapCount) return;
    // Cleared before the event, so a tap made by a listener starts a new count.
    tapCount = 0;
    TapPlay.Raise();
}
