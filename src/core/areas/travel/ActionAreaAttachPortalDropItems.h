#pragma once

#include "core/areas/travel/ActionAreaAttachPortalReceiver.h"

NAMED_ENUM(AnimalAreaTypeEnum, HatArea = 1, GlassesArea = 2, LeftHandArea = 4, RightHandArea = 8);

/// A receiver in which a character lets go of what it carries, and can take nothing while it stays.
class ActionAreaAttachPortalDropItems : public ActionAreaAttachPortalReceiver {
public:
    static void Describe(Type<ActionAreaAttachPortalDropItems>& type);

    ActionAreaAttachPortalDropItems();

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

private:
    std::vector<Ref<ActionAreaAttach>> SlotsToEmpty(Ref<ItemDraggable> item) const;
    void DropItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<Object> desiredDropPostion;
    AnimalAreaTypeEnum DropItemArea = AnimalAreaTypeEnum::LeftHandArea | AnimalAreaTypeEnum::RightHandArea;
    std::vector<const TypeInfo*> ignoreList;
};
