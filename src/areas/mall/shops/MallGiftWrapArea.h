#pragma once

#include "content/items/effects/WrapEffectType.h"
#include "core/areas/ActionAreaAttachSlot.h"

/// The top of the wrapping paper: a thing that is put on it is wrapped as a present, which a tap opens again.
class MallGiftWrapArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MallGiftWrapArea>& type);

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    WrapEffectType wrapType = WrapEffectType::ShoppingMallGiftBlue;
    /// The present that was lifted wrapped: a tap opens it and lets it fall back here, where it stays open.
    Ref<ItemDraggable> liftedPresent;
};
