/*
 * Passes touches on a ride's button and body to the two callbacks given to Setup, and shows by
 * blinking that the button is ready. A button touch locks the colliders, tips the lever and calls
 * OnTouch when the turn ends; a body touch goes straight to OnDrag. The turn and the blink run on
 * separate tweens, so either can be restarted without the other.
 */
#include "areas/pets/amusement_park/PetsParkMachineButton.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {
// The lever rests at +20 degrees and is pulled to -20, a turn of 40.
constexpr float LeverAngle = 20;
constexpr float LeverSeconds = 0.5f;
constexpr float BlinkSeconds = 1;
} // namespace

void PetsParkMachineButton::Describe(Type<PetsParkMachineButton>& type) {
    type.Base<Component>()
        .Optional("buttonReceiver", &PetsParkMachineButton::buttonReceiver)
        .Optional("machineReceiver", &PetsParkMachineButton::machineReceiver)
        .Optional("buttonRender", &PetsParkMachineButton::buttonRender)
        .Optional("joystick", &PetsParkMachineButton::joystick);
}

void PetsParkMachineButton::Setup(Callback<> touchCallback, Callback<const QZRaycastHit&> dragCallback) {
    OnTouch = std::move(touchCallback);
    OnDrag = std::move(dragCallback);
    if (buttonReceiver) buttonReceiver->OnTouch.Bind({this, &PetsParkMachineButton::HandleOnButtonTouch});
    if (machineReceiver) machineReceiver->OnTouch.Bind({this, &PetsParkMachineButton::HandleOnMachineTouch});
    if (buttonRender) {
        // The tint found here counts as the full colour, so Setup has to run before any blink
        // changes it.
        activeColor = buttonRender->Tint();
        // Paler, not darker: a dimmed cap would turn brown, by night above all.
        inactiveColor = Lerp(activeColor, Color::White(), 0.5f);
    }
    ChangeRenderColor(0);
}

void PetsParkMachineButton::ToggleColliders(bool on) {
    // Both receivers are switched together, so a locked button also stops the ride's body from
    // being dragged.
    for (const Ref<QZRaycastReceiver>& receiver : {buttonReceiver, machineReceiver})
        if (receiver)
            for (const Ref<Collider>& collider : receiver->Self()->GetAll<Collider>()) collider->SetEnabled(on);
}

void PetsParkMachineButton::ToggleEnable(bool enable) {
    if (enable)
        TurnLeft({this, [this] { ToggleColliders(true); }});
    else
        ToggleColliders(false);
    ToggleButtonHint(enable);
}

void PetsParkMachineButton::Turn(float angle, Callback<> callback) {
    // Ends a turn still under way, or two tweens would pull the joystick to different angles.
    turnTweener.Kill();
    // With no lever to turn, the callback runs at once, so enabling and starting still work.
    if (!buttonRender || !joystick) {
        if (callback) callback();
        return;
    }
    turnTweener = Tweens::Rotate(joystick, {0, 0, angle}, LeverSeconds, Turn::Shortest, Space::Local).SetOwner(this);
    if (callback) turnTweener.OnComplete(std::move(callback));
}

void PetsParkMachineButton::TurnLeft(Callback<> callback) {
    PropSound::ScenePlayer()->Play("General_Lever_Off"_sound, Self());
    Turn(LeverAngle, std::move(callback));
}

void PetsParkMachineButton::TurnRight(Callback<> callback) {
    // Locked before the turn begins, so a second touch during that half second cannot start the
    // ride again.
    ToggleColliders(false);
    PropSound::ScenePlayer()->Play("General_Lever_On"_sound, Self());
    Turn(-LeverAngle, std::move(callback));
}

void PetsParkMachineButton::HandleOnButtonTouch(const QZRaycastHit&) {
    TurnRight(OnTouch);
}

void PetsParkMachineButton::HandleOnMachineTouch(const QZRaycastHit& hit) {
    if (OnDrag) OnDrag(hit);
}

void PetsParkMachineButton::ToggleButtonHint(bool on) {
    if (on) {
        // Restarts the blink from the pale end rather than leaving two tweens setting the tint.
        hintTweener.Kill();
        hintTweener = Tweens::Value(this, 0, 1, BlinkSeconds, [this](float lerp) { ChangeRenderColor(lerp); })
                          .SetLoops(Tween::Endless, LoopType::Yoyo)
                          .SetOwner(this);
        return;
    }
    if (hintTweener.IsActive()) hintTweener.Kill();
    // A lerp of 0 is the paler colour, which the cap keeps while it is not blinking.
    ChangeRenderColor(0);
}

void PetsParkMachineButton::ChangeRenderColor(float lerp) {
    if (!buttonRender) return;
    buttonRender->SetTint(Lerp(inactiveColor, activeColor, lerp));
}

void PetsParkMachineButton::OnDestroyed() {
    turnTweener.Kill();
    hintTweener.Kill();
}
