#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ClipPlayer;
class QZTapChecker;
struct TapInfo;

/// The kaleidoscope windows: a tap opens their shutters and the stars behind them twinkle, another shuts them.
class FairytaleRideWindows : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideWindows>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool IsOpen() const { return isOpen; }
    void StarBlink(bool active);

private:
    void OnTap(TapInfo tap);
    void StarsOn() { StarBlink(true); }

    Ref<ClipPlayer> windowsAnimation;
    Ref<QZTapChecker> tapChecker;
    std::vector<Ref<Object>> startList;
    bool isOpen = false;
    std::string animationName = "KaleidoscopeWindowsEffect";
    float animationTime = 0;
};
