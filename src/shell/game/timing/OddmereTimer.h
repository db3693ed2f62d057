#pragma once

#include "engine/objects/Component.h"

#include <map>

/// Countdowns that outlive scenes and keep counting while the app is in the background.
class OddmereTimer : public Component {
public:
    static void Describe(Type<OddmereTimer>& type);
    static Ref<OddmereTimer> Instance();

    /// Gives the timer's id. Without `autoStart` it waits for ResumeTimer.
    static int StartTimer(float seconds, Callback<> callback, bool autoStart = true);
    /// Gives the seconds that were left; 0 for an unknown id.
    static float StopTimer(int id);
    static void PauseTimer(int id);
    static void ResumeTimer(int id);

    void OnFrame() override;
    void OnAppPaused(bool paused) override;

private:
    struct Timer {
        float countdown;
        Callback<> callback;
        bool isRunning;
    };

    void SetRunning(int id, bool isRunning);

    std::map<int, Timer> timers;
    int nextId = 0;
    std::optional<float> holdOnTime;
};
