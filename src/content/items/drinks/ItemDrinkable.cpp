/*
 * Tilts a drink while Rotate is called in each frame, and rights it afterwards. Rotate moves the
 * shared angle towards the full tilt and raises a flag; the Tilt routine lowers the flag, moves
 * the angle back if it was not raised, and ends at zero. The liquid pours only at the full tilt.
 */
#include "content/items/drinks/ItemDrinkable.h"

#include "content/items/effects/EffectController.h"

namespace {

// The default 90 degrees take a quarter of a second to reach and half a second to undo.
constexpr float TiltDegreesPerSecond = 360;
constexpr float RightingDegreesPerSecond = 180;

} // namespace

void ItemDrinkable::Describe(Type<ItemDrinkable>& type) {
    type.Base<ItemFillableDrinkable>()
        .Optional("rotateTransform", &ItemDrinkable::rotateTransform)
        .Optional("rotateEularAngle", &ItemDrinkable::rotateEularAngle)
        .Derived("pourLiquidEffect", &ItemDrinkable::pourLiquidEffect)
        .Action("Rotate", &ItemDrinkable::Rotate);
}

void ItemDrinkable::Rotate() {
    if (!rotateTransform) return;
    isRotating = true;
    targetEularAngle = MoveTowards(targetEularAngle, rotateEularAngle, TiltDegreesPerSecond * Time::Delta());
    // One routine serves the whole tilt; a further call starts none while it runs.
    if (!tilting) tilting = StartRoutine(Tilt());
}

Routine ItemDrinkable::Tilt() {
    while (true) {
        if (!std::exchange(isRotating, false))
            targetEularAngle = MoveTowards(targetEularAngle, Vec3(0), RightingDegreesPerSecond * Time::Delta());
        ShowTilt();
        if (targetEularAngle == Vec3(0)) co_return;
        co_await NextFrame{};
    }
}

void ItemDrinkable::ShowTilt() {
    rotateTransform->SetLocalEuler(targetEularAngle);
    if (!pourLiquidEffect) return;
    // Exact comparison works because MoveTowards stops on its target: at 60 frames a second a step
    // is 6 degrees, and 88 becomes 90, not 94.
    if (targetEularAngle != rotateEularAngle)
        pourLiquidEffect->Stop();
    else if (!pourLiquidEffect->IsEmitting())
        pourLiquidEffect->Play(liquidColor);
}

void ItemDrinkable::OnDeactivated() {
    // Rights the drink in one step instead of leaving it to the routine.
    if (targetEularAngle == Vec3(0)) return;
    targetEularAngle = Vec3(0);
    ShowTilt();
}
