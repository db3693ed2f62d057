#pragma once

#include "core/items/ItemDraggable.h"

/// A beach ball that bumps with a sound wherever it lands.
class BeachVolleyball : public ItemDraggable {
public:
    static void Describe(Type<BeachVolleyball>& type);

    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnBallPositionInArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
};
