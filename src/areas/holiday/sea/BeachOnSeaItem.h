#pragma once

#include "core/items/ItemDraggable.h"

/// A float that stays wherever it is let go, and dips when a character climbs on.
class BeachOnSeaItem : public ItemDraggable {
public:
    static void Describe(Type<BeachOnSeaItem>& type);

    void Reset() override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;

    void PlayShakeEffect();

protected:
    void OnObjectDestroyed() override;
};

/// What floating items and the surfboard share: they join no area, and a reset stops their seats' sounds.
namespace BeachFloating {

/// One let go now rests where a finger meets it inside the view; one put back as it was stays exactly there.
void StayWhereLetGo(Ref<ItemDraggable> item, bool isLetGoNow);
void ResetSeats(Ref<ItemDraggable> item);

} // namespace BeachFloating
