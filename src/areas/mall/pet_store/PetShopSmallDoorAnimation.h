#pragma once

#include "engine/Prelude.h"

class ActionAreaAttach;
class StreetSVGAnimator;

/// A small barred door, on a pet carrier or a cage: a tap swings it open or shut. A shut door keeps in what is behind
/// it.
class PetShopSmallDoorAnimation : public Component {
public:
    static constexpr const char* openSound = "PetCarrier_Door_Open";
    static constexpr const char* closeSound = "PetCarrier_Door_Close";

    static void Describe(Type<PetShopSmallDoorAnimation>& type);

    void OnFirstFrame() override;

    void Toggle();
    bool IsOpen() const { return isOpen; }
    bool CanInteract() const { return canInteract; }

private:
    void Swing(bool withSound);
    void OnAnimationComplete();

    bool blockToggleIfOccuped = false;
    bool isOpen = false;
    Ref<Object> openCollider;
    Ref<Object> closedCollider;
    Ref<StreetSVGAnimator> openAnimation;
    Ref<StreetSVGAnimator> closedAnimation;
    /// Shows the authored state at the start, by its animation.
    bool autoToggle = true;
    Ref<ActionAreaAttach> areaToDisable;
    bool canInteract = true;
};
