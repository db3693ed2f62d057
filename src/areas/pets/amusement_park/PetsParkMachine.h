#pragma once

#include "common/input/QZRaycastHit.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class Camera;
class PetsParkMachineButton;
class PetsParkMachineSeat;
struct QZTouch;

/// A ride of the amusement park. It starts when its lever is pulled or when every seat is taken, and a finger on
/// its body moves it by hand, each ride in its own way.
class PetsParkMachine : public SaveableObjectStatic {
public:
    static void Describe(Type<PetsParkMachine>& type);

    void Initialize() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ToggleOperation(bool on);
    void TogglePetsHappy(bool on);
    void ToggleTouchInteract(bool enable);
    virtual bool CanInteract();
    /// Where the dragging finger is, or was when it was last seen.
    Vec3 GetFingerPosition();
    void OnSeatInteract();

    bool IsOperating() const { return operating; }
    bool IsDragging() const { return fingerId.has_value(); }
    Ref<PetsParkMachineButton> Button() const { return button; }
    const std::vector<Ref<PetsParkMachineSeat>>& Seats() const { return seats; }

protected:
    virtual void PlayFunction() = 0;
    virtual void StopFunction() = 0;
    virtual void OnDragStart() {}
    virtual void OnDragging() {}
    virtual void OnDragEnd() {}

    Ref<PetsParkMachineButton> button;
    std::vector<Ref<PetsParkMachineSeat>> seats;
    bool operating = false;
    bool canInteract = true;
    std::optional<int> fingerId;

private:
    void HandleOnTouch();
    void HandleOnDrag(const QZRaycastHit& hit);
    void HandleOnTouchUp(Ref<QZTouch> touch);

    Vec2 lastFingerScreenPosition{0};
    /// The camera that saw the finger land.
    Ref<Camera> dragCamera;
};
