#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttachSlot;
class EffectController;

/// The snowman's body: a scarf put on it is worn, and a head put on it makes it sparkle.
class ItemHolidayMountainSnowManBody : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayMountainSnowManBody>& type);

    void Initialize() override;

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void OnSceneInitialized();

    Ref<ActionAreaAttachSlot> scarfSlot;
    Ref<ActionAreaAttachSlot> headSlot;
    Ref<EffectController> effect;
    bool isInited = false;
};
