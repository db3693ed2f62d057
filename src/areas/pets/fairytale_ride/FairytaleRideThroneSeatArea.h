#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;
class FairytaleRideGuard;
class FairytaleRideMagicMirror;

/// The throne: a pet on it brings up the mirror's face, a character calls out the guards, and either way the hall
/// rejoices in a ray of sun.
class FairytaleRideThroneSeatArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideThroneSeatArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    Ref<FairytaleRideMagicMirror> magicMirror;
    Ref<EffectController> sunrayEffect;
    std::vector<Ref<FairytaleRideGuard>> guardsAnimation;
    int soundId = -1;
};
