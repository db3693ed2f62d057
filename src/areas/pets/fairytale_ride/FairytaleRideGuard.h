#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class FairytaleRideSpellBook;
class StreetSVGAnimator;

/// A guard in armour who patrols the hall while the spell book lies open: out to his post, a clank, a turn, a
/// wait, home again. With the book shut he finishes his walk and rests where it ends.
class FairytaleRideGuard : public SaveableObjectStatic {
public:
    NESTED_ENUM(MoveStateEnum, Idle, Move, Hit, Back, MoveIdle);

    static void Describe(Type<FairytaleRideGuard>& type);

    void Initialize() override;
    void OnDestroyed() override;

    MoveStateEnum State() const { return currentMoveState; }

    void ChangeSVGState(MoveStateEnum state);
    void GuardMove(bool bFource);
    void GuardBack(bool bFource);
    void StopSound();

private:
    void GuardMoveAnimation();
    void GuardBackAnimation();
    void OnBookStateChange(bool isOpen);
    void OnCompleteGuardMoveAnimation(Ref<StreetSVGAnimator> animator);
    void OnCompleteMove();
    void PlayBackStandAnimation();
    void OnCompleteBackStand(Ref<StreetSVGAnimator> animator);
    void OnCompleteBack();

    Ref<StreetSVGAnimator> guardMoveAnimation;
    Ref<StreetSVGAnimator> guardHitAnimation;
    Ref<StreetSVGAnimator> guardBackStandAnimation;
    Ref<Object> targetPoint;
    Ref<FairytaleRideSpellBook> spellBook;
    Ref<Object> target;

    float animationLength = 1;
    Vec3 originalPosition{0};
    MoveStateEnum currentMoveState = MoveStateEnum::Idle;
    bool isOpenedSpellBook = false;
    PropSound armour;
    int playAnimationCount = 0;
    int maxMoveAnimationCount = 1;
};
