#pragma once

#include "engine/Prelude.h"

/// Calls back when the start-up's connection has taken long, and again when it has taken very long.
class QZBaseConnectionStateChecker : public Tracked {
public:
    NESTED_ENUM(CheckType, FirstTime, SecondTime, Offline, Online);

    static constexpr float FirstCheckTime = 10;
    static constexpr float SecondCheckTime = 20;

    void StartChecking(Callback<CheckType> onReadyToCheckConnectionState);
    void StopChecking() { timer.Cancel(); }

private:
    Pending timer;
};
