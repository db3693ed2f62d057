#pragma once

#include "content/items/drinks/ItemFillableDrinkable.h"

class EffectController;

/// The ordinary cup, glass or jug, which can also tilt and pour.
class ItemDrinkable : public ItemFillableDrinkable {
public:
    static void Describe(Type<ItemDrinkable>& type);

    /// Call it in every frame in which the drink should tilt. It rights itself when the calls end.
    virtual void Rotate();

    void OnDeactivated() override;

protected:
    Ref<Object> rotateTransform;
    Vec3 rotateEularAngle{0, 0, 90};
    Ref<EffectController> pourLiquidEffect;

private:
    Routine Tilt();
    void ShowTilt();

    Vec3 targetEularAngle{0};
    bool isRotating = false;
    Pending tilting;
};
