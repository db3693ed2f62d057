#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A treatment chair that a touch sends up or down, with whoever sits in it.
class FirstAidCenterLiftChairSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FirstAidCenterLiftChairSlot>& type);

    void OnTouch();
    bool IsUpper() const { return isUpper; }
    bool IsMoving() const { return tween.IsActive(); }

protected:
    void OnObjectDestroyed() override;

private:
    Ref<Object> upPoint;
    Ref<Object> downPoint;
    bool isUpper = true;
    Tween tween;
};
