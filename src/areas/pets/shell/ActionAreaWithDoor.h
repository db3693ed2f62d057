#pragma once

#include "core/areas/ActionAreaAttach.h"

class StreetSVGAnimator;

/// A shelf or a hole behind a little door: a touch opens and shuts the door, and a shut door hides what is inside.
/// The door stands as authored whenever the location is entered.
class ActionAreaWithDoor : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaWithDoor>& type);

    void Initialize() override;
    /// At once, or along the door's flip-book; the latter is ignored while the door moves.
    void Toggle(bool open, bool isImmediately);
    void OnTouch() { Toggle(!isOpen, false); }
    bool IsOpen() const { return isOpen; }

private:
    void OnSceneInited() { Toggle(isOpen, true); }
    void OnDoorAnimatorEnd();
    void SwitchColliders();

    /// Its frames run from shut to open.
    Ref<StreetSVGAnimator> doorAnimator;
    bool isOpen = false;
    Ref<Object> openedCollider;
    Ref<Object> closedCollider;
};
