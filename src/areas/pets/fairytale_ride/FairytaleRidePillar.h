#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

class QZTapChecker;
class StreetSVGAnimator;
struct TapInfo;

/// A stone pillar: a tap lifts its stone and sets it down again, and each time a cat is there, or gone.
class FairytaleRidePillar : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRidePillar>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool HaveCat() const { return haveCat; }
    bool IsMoving() const { return isMoving; }
    void SwitchSVGState(bool isDown);
    void PlayAnimation();
    void RewindAnimation();

private:
    void TapChecker_OnTap(TapInfo tap);
    Tween MoveStone(float y);
    void SetCatState();
    void FinishMove();

    Ref<StreetSVGAnimator> upSVGAnimation;
    Ref<StreetSVGAnimator> downSVGAnimation;
    Ref<StreetSVGAnimator> catAnimation;
    Ref<QZTapChecker> tapChecker;
    Ref<Object> stone;
    Ref<Object> cat;
    Ref<Object> moveEndPoint;
    bool haveCat = false;
    bool isMoving = false;
    float moveEndPositionY = 0;
    float moveOriginalY = 0;
};
