#pragma once

#include "core/items/ItemDraggable.h"

class EffectController;

/// Something that tips and pours for as long as it is carried.
class StreetHouse1DumpItem : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1DumpItem>& type);

    void Reset() override;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    virtual void RotateToPouring();
    virtual void RotateToDefault();

private:
    Ref<EffectController> particle;
    Ref<Object> model;
    /// 1 tips it to the left, -1 to the right.
    int direction = 1;
    float roateTime = 0.3f;

    Tween tilt;
};

/// The tube of toothpaste, which foams at a mouth.
class StreetHouse1ToothPaste : public StreetHouse1DumpItem {
public:
    static void Describe(Type<StreetHouse1ToothPaste>& type);

protected:
    void OnHoveringOverArea(Ref<ActionArea> area) override;
};

/// The watering can, by which areas that want watering know it.
class WateringCan : public StreetHouse1DumpItem {
public:
    static void Describe(Type<WateringCan>& type);
};
