/*
 * Drives the patrol as a chain of callbacks: a tween takes the target to the post, a hit picture
 * holds for a while, a turning animation follows, and a second tween brings it home. At each end
 * the book's flag decides between a timed next step and a resting state, Idle at home or MoveIdle
 * at the post. The walk pictures run beside the tween and are repeated by count, so that both last
 * equally long.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGuard.h"

#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

/// The one pending step of the patrol; it ends with the guard.
constexpr std::string_view StepCall = "GuardStep";

} // namespace

void FairytaleRideGuard::Describe(Type<FairytaleRideGuard>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("guardMoveAnimation", &FairytaleRideGuard::guardMoveAnimation)
        .Required("guardHitAnimation", &FairytaleRideGuard::guardHitAnimation)
        .Required("guardBackStandAnimation", &FairytaleRideGuard::guardBackStandAnimation)
        .Required("targetPoint", &FairytaleRideGuard::targetPoint)
        .Required("spellBook", &FairytaleRideGuard::spellBook)
        .Required("target", &FairytaleRideGuard::target)
        .Action("GuardMove", &FairytaleRideGuard::GuardMove)
        .Action("GuardBack", &FairytaleRideGuard::GuardBack);
}

void FairytaleRideGuard::Initialize() {
    SaveableObjectStatic::Initialize();
    currentMoveState = MoveStateEnum::Idle;
    ChangeSVGState(MoveStateEnum::Move);
    // At least one pass, even if the animator reports 0 loops. A pass of 0.8 seconds with 5 loops
    // gives a tween of 4 seconds.
    maxMoveAnimationCount = std::max(guardMoveAnimation->Loops(), 1);
    animationLength = guardMoveAnimation->Duration() * float(maxMoveAnimationCount);
    // Home is wherever the target stands now, so this must be read before the first walk.
    originalPosition = target->Position();
    spellBook->OnBookStateChange().Bind(this, &FairytaleRideGuard::OnBookStateChange);
    guardBackStandAnimation->OnComplete.Bind(this, &FairytaleRideGuard::OnCompleteBackStand);
    guardMoveAnimation->OnComplete.Bind(this, &FairytaleRideGuard::OnCompleteGuardMoveAnimation);
}

void FairytaleRideGuard::OnDestroyed() {
    if (spellBook) spellBook->OnBookStateChange().Remove(this, &FairytaleRideGuard::OnBookStateChange);
    if (guardBackStandAnimation)
        guardBackStandAnimation->OnComplete.Remove(this, &FairytaleRideGuard::OnCompleteBackStand);
    if (guardMoveAnimation)
        guardMoveAnimation->OnComplete.Remove(this, &FairytaleRideGuard::OnCompleteGuardMoveAnimation);
    // The tweens run on target, which is set separately from the guard's own object, so they are
    // ended here by hand.
    if (target) Tweens::Kill(target);
    SaveableObjectStatic::OnDestroyed();
}

// Idle and MoveIdle match no picture, so the resting steps set only currentMoveState and leave the
// last picture up.
void FairytaleRideGuard::ChangeSVGState(MoveStateEnum state) {
    const auto show = [](const Ref<StreetSVGAnimator>& animator, bool on) {
        if (const auto renderer = animator->Get<VectorSprite>()) renderer->SetEnabled(on);
    };
    show(guardMoveAnimation, state == MoveStateEnum::Move);
    show(guardHitAnimation, state == MoveStateEnum::Hit);
    show(guardBackStandAnimation, state == MoveStateEnum::Back);
}

// Walking out and home

void FairytaleRideGuard::GuardMove(bool bFource) {
    // Unforced, he leaves only from rest at home. Any start also drops a waiting step, which would
    // otherwise set off another walk in the middle of this one.
    if (currentMoveState != MoveStateEnum::Idle && !bFource) return;
    CancelCalls(StepCall);
    currentMoveState = MoveStateEnum::Move;
    ChangeSVGState(MoveStateEnum::Move);
    playAnimationCount = 1;
    guardMoveAnimation->SetDirection(true);
    guardMoveAnimation->Restart();
    GuardMoveAnimation();
}

void FairytaleRideGuard::GuardMoveAnimation() {
    Tweens::Move(target, targetPoint->Position(), animationLength)
        .SetEase(Ease::Linear)
        .OnComplete({this, &FairytaleRideGuard::OnCompleteMove});
}

void FairytaleRideGuard::GuardBack(bool bFource) {
    if (currentMoveState != MoveStateEnum::MoveIdle && !bFource) return;
    CancelCalls(StepCall);
    currentMoveState = MoveStateEnum::Move;
    ChangeSVGState(MoveStateEnum::Move);
    playAnimationCount = 1;
    guardMoveAnimation->SetDirection(false);
    guardMoveAnimation->Restart();
    GuardBackAnimation();
}

void FairytaleRideGuard::GuardBackAnimation() {
    Tweens::Move(target, originalPosition, animationLength)
        .SetEase(Ease::Linear)
        .OnComplete({this, &FairytaleRideGuard::OnCompleteBack});
}

void FairytaleRideGuard::OnCompleteGuardMoveAnimation(Ref<StreetSVGAnimator>) {
    // With a maximum of 3, the count goes from 1 to 2 to 3 over two restarts, and the third
    // completion sets it to 0.
    if (playAnimationCount < maxMoveAnimationCount) {
        ++playAnimationCount;
        guardMoveAnimation->Restart();
    } else {
        playAnimationCount = 0;
    }
}

void FairytaleRideGuard::OnBookStateChange(bool isOpen) {
    isOpenedSpellBook = isOpen;
    if (!isOpen) return;
    // Acts only on a resting guard. In motion or in a pause he just keeps the flag, which the end
    // of the walk or turn reads.
    if (currentMoveState == MoveStateEnum::MoveIdle)
        GuardBack(true);
    else if (currentMoveState == MoveStateEnum::Idle)
        GuardMove(true);
}

// At the post

void FairytaleRideGuard::OnCompleteMove() {
    currentMoveState = MoveStateEnum::Hit;
    ChangeSVGState(MoveStateEnum::Hit);
    guardHitAnimation->Restart();
    StopSound();
    armour.Play("FairyTailRide_Armor_Stop"_sound, Self());
    CallLater(StepCall, 2, {this, &FairytaleRideGuard::PlayBackStandAnimation});
}

void FairytaleRideGuard::PlayBackStandAnimation() {
    currentMoveState = MoveStateEnum::Back;
    ChangeSVGState(MoveStateEnum::Back);
    guardBackStandAnimation->Restart();
}

void FairytaleRideGuard::OnCompleteBackStand(Ref<StreetSVGAnimator>) {
    if (isOpenedSpellBook)
        CallLater(StepCall, 3, {this, [this] { GuardBack(true); }});
    else
        currentMoveState = MoveStateEnum::MoveIdle;
}

void FairytaleRideGuard::OnCompleteBack() {
    if (isOpenedSpellBook)
        CallLater(StepCall, 2, {this, [this] { GuardMove(true); }});
    else
        currentMoveState = MoveStateEnum::Idle;
}

void FairytaleRideGuard::StopSound() {
    armour.Stop();
}
