#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The magic hat: a big balloon that is put into it comes out as the special balloon.
class Floor4MagicHatArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<Floor4MagicHatArea>& type);
    Floor4MagicHatArea() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    void Transform(Ref<ItemDraggable> item);

    static constexpr float MagicDelay = 0.1f;
    static constexpr float RiseSeconds = 0.2f;

    /// The change of the balloon that is in it; a balloon that is taken out first stays as it is.
    Pending magic;
};
