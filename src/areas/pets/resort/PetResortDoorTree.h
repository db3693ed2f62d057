/*
 * Declares a tree that is either idle, with timed fidgets, or happy, and shows its pictures by
 * switching renderers.
 */
#pragma once

#include "core/scenes/objects/ObjectInitializer.h"

class Renderer;
class StreetSVGAnimator;

// Idle lets the fidget timer run; Happy holds it until SetTreeState(Idle).
NAMED_ENUM(TreeStateEnum, Idle, Happy);

/// The tree by the garden door: it fidgets on its own every few seconds, and turns about happily when asked.
class PetResortDoorTree : public ObjectInitializer {
public:
    static void Describe(Type<PetResortDoorTree>& type);

    void Initialize() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void PlayHappyAnimation();
    // Idle also resets the timer and brings back the still picture; Happy changes the state alone.
    void SetTreeState(TreeStateEnum state);
    void StopAllAnimation();
    void PlayRandomIdleAnimation();
    void DisableAllSVG();
    // Hides nothing itself, so call DisableAllSVG first.
    void PlayAnimation(Ref<Renderer> renderer, Ref<StreetSVGAnimator> animator);
    TreeStateEnum CurrentTreeState() const { return currentTreeState; }
    /// The still picture shows.
    bool IsStill() const;

private:
    void OnTurnLeftIdleDone(Ref<StreetSVGAnimator> animator);
    void OnTurnLeftHappyDone(Ref<StreetSVGAnimator> animator);

    Ref<StreetSVGAnimator> earAnimation;
    Ref<StreetSVGAnimator> turnLeftAnimation;
    Ref<StreetSVGAnimator> turnRightAnimation;
    Ref<StreetSVGAnimator> riseHandAnimation;
    Ref<StreetSVGAnimator> realeseHandAnimation;
    Ref<Renderer> normalSVG;
    // This and the renderers below are looked up in Initialize, not set from data.
    Ref<Renderer> earSVG;
    Ref<Renderer> turnLeftSVG;
    Ref<Renderer> turnRightSVG;
    Ref<Renderer> riseHandSVG;
    Ref<Renderer> realeseHandSVG;
    TreeStateEnum currentTreeState = TreeStateEnum::Idle;
    // Seconds since the last fidget, counted only while idle.
    float addTime = 0;
    // Seconds that must be exceeded between idle draws, some of which keep the tree still.
    float IntervalTime = 5;
};
