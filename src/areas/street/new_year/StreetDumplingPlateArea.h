#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The top of a dumpling plate: food lies where it is dropped, anything else at one point, and the two never share.
class StreetDumplingPlateArea : public ActionAreaAttach {
public:
    static void Describe(Type<StreetDumplingPlateArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;

private:
    Ref<Object> itemAttachPoint;
};
