#pragma once

#include "common/sound/SoundInfo.h"
#include "core/items/ItemDraggable.h"

class ActionAreaAttachSlot;
class VectorSprite;

/// A red lucky bag: a tap opens it, and it closes over what is put into it.
class StreetLuckyBag : public ItemDraggable {
public:
    static void Describe(Type<StreetLuckyBag>& type);

    void Initialize() override;
    void ToggleState(bool isOpen);
    bool IsOpened() const { return isOpened; }

protected:
    void OnItemTap() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnSceneInitialized();

    Ref<ActionAreaAttachSlot> insideSlotArea;
    std::vector<Ref<VectorSprite>> closedSVGList;
    std::vector<Ref<VectorSprite>> openedSVGList;
    /// Heard when a tap opens it.
    SoundInfo openSound;
    bool isInited = false;
    bool isOpened = false;
};
