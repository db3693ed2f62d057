#pragma once

#include "content/props/OddmereClock.h"

class ClipPlayer;
class QZTapChecker;
class StreetSVGAnimator;
struct TapInfo;

/// The cuckoo clock: its bird comes out at every full hour that the hands reach, and when it is tapped.
class FairytaleRideClock : public OddmereClock {
public:
    static void Describe(Type<FairytaleRideClock>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool IsPlaying() const { return isPlaying; }
    void PlayClockBird();
    void PlayBackTheClockBird();

private:
    void SwitchSVGState(bool isOpen);
    void BirdTap_OnTap(TapInfo tap);
    void OnFrameChange(Ref<StreetSVGAnimator> animator, int index);
    void CheckTime();
    static int Truncated(const Ref<Object>& hand);

    Ref<StreetSVGAnimator> clockBirdOpen;
    Ref<StreetSVGAnimator> clockBirdClose;
    Ref<ClipPlayer> stringAnimation;
    Ref<QZTapChecker> birdTap;
    bool isPlaying = false;
    int lastHourAngle = 0;
};
