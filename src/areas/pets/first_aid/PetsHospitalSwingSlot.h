#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The swing: it swings while something sits on it, and dies out in smaller swings once it is empty.
class PetsHospitalSwingSlot : public ActionAreaAttachSlot {
public:
    static constexpr float SwingSeconds = 0.5f;
    static constexpr float DyingStep = 2;

    static void Describe(Type<PetsHospitalSwingSlot>& type);

    void TryToStartSwingTween();
    bool IsSwinging() const { return swingTween.IsActive(); }
    float TargetAngle() const { return targetAngle; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    Ref<Object> pivot;
    float angle = 10;
    Tween swingTween;
    bool isLeft = false;
    float targetAngle = 0;
};
