#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// The box of fish food, which tips and pours while it is held over a fish tank.
class FirstAidCenterFishFood : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterFishFood>& type);

    void RotateToPouring();
    void RotateToDefault();
    bool IsPouring() const { return pouring; }

protected:
    void HandleOnDraggingSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    Ref<Object> itemmodel;
    float pouringRotation = 120;
    Ref<EffectController> particle;
    bool pouring = false;
    PropSound pourSound;
};
