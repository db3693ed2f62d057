#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ClipPlayer;
class QZRaycastReceiver;
struct QZRaycastHit;

/// A little black ball in its hole: a touch rolls it out, and five seconds later it rolls home.
class FairytaleRideSmallBlackBall : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideSmallBlackBall>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool IsPlaying() const { return isPlaying; }
    void PlayAppearAnimation();

private:
    void OnTouch(const QZRaycastHit& hit);
    void RollBack();

    Ref<QZRaycastReceiver> touch;
    Ref<ClipPlayer> moveAnimation;
    std::string animationName = "SmallBlackBallMoveOut";
    bool isPlaying = false;
};
