/*
 * Switches a ring's own sorting group off when it lands on a `ToyStoreTubeAttachPoint` and on when
 * it lands in another kind of area.
 */
#include "areas/mall/shops/ToyStoreTubeItem.h"

#include "areas/mall/shops/ToyStoreTubeAttachPoint.h"
#include "engine/drawing/SortingGroup.h"

void ToyStoreTubeItem::Describe(Type<ToyStoreTubeItem>& type) {
    type.Base<ItemDraggable>();
}

void ToyStoreTubeItem::Initialize() {
    ItemDraggable::Initialize();
    group = Get<SortingGroup>();
}

void ToyStoreTubeItem::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    ToggleSortingGroup(!area.Is<ToyStoreTubeAttachPoint>());
}

void ToyStoreTubeItem::ToggleSortingGroup(bool on) {
    // The group is looked up in `Initialize`; a ring without one is left alone.
    if (group) group->SetEnabled(on);
}

bool ToyStoreTubeItem::IsSortedAlone() const {
    return group && group->IsEnabled();
}
