#pragma once

#include "content/items/effects/WrapEffectType.h"
#include "core/areas/ActionAreaAttachSlot.h"

/// The top of the wrapping paper: a thing that is put on it is wrapped as a present, which a tap opens again.
class MallGiftWrapArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MallGiftWrapArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    WrapEffectType wrapType = WrapEffectType::ShoppingMallGiftBlue;
};
