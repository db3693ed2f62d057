#pragma once

#include "core/items/ItemDraggable.h"

/// A hand fan whose blades spin up or down when it is tapped.
class ParkFan : public ItemDraggable {
public:
    static constexpr float MAXSPEED = 1080;

    static void Describe(Type<ParkFan>& type);

    void OnFrame() override;
    void Reset() override;
    void ToggleRotate(bool on);

    bool IsOn() const { return on; }
    float CurrentSpeed() const { return currentSpeed; }

protected:
    void OnItemTap() override;
    bool ActsOnUnwrappingTap() const override { return true; }
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<Object> rotateTransform;
    bool on = false;
    float currentSpeed = 0;
    float targetSpeed = 0;
};
