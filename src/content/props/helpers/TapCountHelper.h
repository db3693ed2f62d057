#pragma once

#include "engine/Prelude.h"

/// Raises an event at every so many taps.
class TapCountHelper : public Component {
public:
    static void Describe(Type<TapCountHelper>& type);

    void IncreaseTapCount();

    Event<> TapPlay;

private:
    int needTapCount = 1;
    /// After a longer pause than this, in seconds, the count starts over. 0 or less is no limit.
    float timeLimit = -1;

    int tapCount = 0;
    float lastTimeTaped = 0;
};
