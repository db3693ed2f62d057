#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

class PetsParkHint;
class QZTapChecker;
struct TapInfo;

/// The green spring board: it jumps when it is tapped or when its slot throws something.
class PetsParkMechworkGreen : public SaveableObjectStatic {
public:
    static void Describe(Type<PetsParkMechworkGreen>& type);

    void Initialize() override;
    void OnDestroyed() override;

    void ToggleHint(bool on);
    void Bounce();
    bool IsTweening() const { return bounceTweener.IsPlaying(); }
    void KillTween();

private:
    void HandleOnTap(TapInfo tap);
    /// Up with a spring, back down, and the hint again.
    Routine Bouncing();

    Ref<Object> bounceBoard;
    Ref<PetsParkHint> hint;
    Ref<QZTapChecker> tapChecker;
    float originalY = 0;
    Tween bounceTweener;
    Tween returnTweener;
    Pending bouncing;
};
