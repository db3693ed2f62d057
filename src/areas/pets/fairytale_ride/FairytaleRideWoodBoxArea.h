#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;

/// The lid of the wooden box: put on, it hides what the box holds; taken off, it shows it again.
class FairytaleRideWoodBoxArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideWoodBoxArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    Ref<ActionAreaAttach> itemArea;
    Ref<EffectController> effect;
};
