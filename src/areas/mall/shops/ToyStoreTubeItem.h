#pragma once

#include "core/items/ItemDraggable.h"

class SortingGroup;

/// A ring of the stacking toy. On the stick it is drawn with the stick, so that the stick passes through its hole;
/// anywhere else it is drawn as a thing of its own.
class ToyStoreTubeItem : public ItemDraggable {
public:
    static void Describe(Type<ToyStoreTubeItem>& type);

    void Initialize() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    void ToggleSortingGroup(bool on);
    bool IsSortedAlone() const;

private:
    Ref<SortingGroup> group;
};
