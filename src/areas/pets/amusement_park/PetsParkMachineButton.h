#pragma once

#include "common/input/QZRaycastHit.h"
#include "engine/Prelude.h"
#include "engine/tweens/Tween.h"

class QZRaycastReceiver;
class VectorSprite;

/// The button of a ride. A touch on it starts the ride; a touch on the ride's body is handed to the ride to drag it.
/// While it waits for the child it blinks between its colour and a paler one; with a `joystick` it is a lever, which
/// tips over as it is pulled.
class PetsParkMachineButton : public Component {
public:
    static void Describe(Type<PetsParkMachineButton>& type);

    void Setup(Callback<> touchCallback, Callback<const QZRaycastHit&> dragCallback);
    /// Enabling turns the lever back and lets it be touched when the turn ends; disabling locks it at once.
    void ToggleEnable(bool enable);
    void TurnLeft(Callback<> callback = {});
    void TurnRight(Callback<> callback = {});
    void ToggleButtonHint(bool on);
    void ChangeRenderColor(float lerp);

    void OnDestroyed() override;

    bool IsBlinking() const { return hintTweener.IsActive(); }
    Color ActiveColor() const { return activeColor; }
    Color InactiveColor() const { return inactiveColor; }

private:
    void HandleOnButtonTouch(const QZRaycastHit& hit);
    void HandleOnMachineTouch(const QZRaycastHit& hit);
    void ToggleColliders(bool on);
    void Turn(float angle, Callback<> callback);

    Ref<QZRaycastReceiver> buttonReceiver;
    Ref<QZRaycastReceiver> machineReceiver;
    Ref<VectorSprite> buttonRender;
    Ref<Object> joystick;
    Callback<> OnTouch;
    Callback<const QZRaycastHit&> OnDrag;
    Color activeColor = Color::White();
    Color inactiveColor = Color::White();
    Tween hintTweener;
    Tween turnTweener;
};
