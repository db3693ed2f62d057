#pragma once

#include "common/sound/SoundInfo.h"
#include "engine/Prelude.h"

class MallArcadeNumberController;
class MallArcadeProgressBar;

/// The game's countdown: it ticks every second, shows what is left, and calls out when the time is over.
class MallArcadeTimer : public Component {
public:
    static constexpr float LastSeconds = 5;

    static void Describe(Type<MallArcadeTimer>& type);

    void SetCutdownTime(float totleTime);
    void StartCutDown();
    void UpdateNumber(int number, float progress);
    void ResetTimer() { UpdateNumber(0, 1.f); }
    bool IsCounting() const { return cutDown.IsPending(); }
    float CurrentTime() const { return currentTime; }

    Event<> timeOverCallback;

private:
    Routine CutDown();

    Ref<MallArcadeNumberController> numberController;
    Ref<MallArcadeProgressBar> progressBar;
    SoundInfo countDownSound;
    SoundInfo lastFiveSecondsSound;
    float totalTime = 0;
    float currentTime = 0;
    Pending cutDown;
};
