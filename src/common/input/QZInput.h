#pragma once

#include "common/input/QZTouch.h"
#include "engine/Prelude.h"

/// The game's one source of touches. Every touch gets exactly one OnTouchDown and one OnTouchUp.
class QZInput : public Component {
public:
    static constexpr int maximumTouchesCount = 16;
    static constexpr int mouseFingerId = -1;

    static void Describe(Type<QZInput>& type);
    static Ref<QZInput> Instance() { return KeptSingleton<QZInput>(); }

    /// The live touches, oldest first.
    static const std::vector<Ref<QZTouch>>& Touches() { return Instance()->touchList; }
    static int TouchCount() { return Count(Touches()); }
    static Ref<QZTouch> GetTouch(int fingerId);

    void EnableInput() { enableInput = true; }
    /// Ends every live touch, each keeping its last phase. Called from a touch handler, that happens as soon as
    /// the present event has reached all its handlers.
    void DisableInput();
    bool IsInputEnabled() const { return enableInput; }

    /// Reports a synthetic finger by the phase of a record that the caller owns. Works while input is off.
    void HandleFakeTouch(Ref<QZTouch> touch);
    /// Reads this frame's fingers.
    void UpdateInputInfo();

    void OnCreated() override;
    void OnFrame() override;
    void OnAppPaused(bool paused) override { EndAllTouches(); }

    Event<Ref<QZTouch>> OnTouchDown;
    /// In every frame, for resting fingers too.
    Event<Ref<QZTouch>> OnTouching;
    Event<Ref<QZTouch>> OnTouchUp;

private:
    void Poll(const Touch& report);
    void Dispatch(const Event<Ref<QZTouch>>& event, Ref<QZTouch> touch);
    void RemoveTouch(Ref<QZTouch> touch);
    void EndAllTouches();
    void FinishEnding();

    std::array<QZTouch, maximumTouchesCount> records;
    std::vector<Ref<QZTouch>> touchPool;
    std::vector<Ref<QZTouch>> touchList;
    /// Live touches whose forced end waits for the event under way.
    std::vector<Ref<QZTouch>> touchesToEnd;
    int eventsUnderWay = 0;
    bool enableInput = true;
};
