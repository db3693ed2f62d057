/*
 * Declares a two-state seat component that refuses to toggle while its animation is running.
 */
#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionAreaAttach;
class StreetSVGAnimator;

/// A folding cinema seat: it folds up when nobody sits on it, and a touch folds it down again.
class CinemaToggleSeats : public Component, public IInitializeable {
public:
    static constexpr const char* openSound = "General_Door_Plastic_Swing_Open";
    static constexpr const char* closeSound = "General_Door_Plastic_Swing_Close";

    static void Describe(Type<CinemaToggleSeats>& type);

    void Initialize() override;

    void Toggle();
    bool isClosed() const { return isClose; }
    bool IsBusy() const { return isBusy; }

private:
    void CheckContent();
    void SetClose(bool close);
    void OnAnimationComplete(Ref<StreetSVGAnimator> animation);

    static constexpr float CheckDelay = 0.1f;

    // True selects the openCollider and openAnimation pair, false the closed pair. CheckContent
    // replaces this initial value after CheckDelay.
    bool isClose = false;
    Ref<Object> openCollider;
    Ref<Object> closedCollider;
    Ref<StreetSVGAnimator> openAnimation;
    Ref<StreetSVGAnimator> closedAnimation;
    Ref<ActionAreaAttach> areaToDisable;
    // Set by SetClose and cleared by OnAnimationComplete; Toggle respects it, while CheckContent
    // does not look at it.
    bool isBusy = false;
};
