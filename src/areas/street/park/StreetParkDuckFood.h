#pragma once

#include "content/items/ItemDraggableStatic.h"

/// A bag of duck food, tipped to pour while it is carried, and back at its place afterwards.
class StreetParkDuckFood : public ItemDraggableStatic {
public:
    static void Describe(Type<StreetParkDuckFood>& type);

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    Vec3 OriginalRotation{};
    Vec3 TargetRotation{};
};
