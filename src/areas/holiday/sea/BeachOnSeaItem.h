#pragma once

#include "core/items/ItemDraggable.h"

/// A float that stays wherever it is let go, and dips when a character climbs on.
class BeachOnSeaItem : public ItemDraggable {
public:
    static void Describe(Type<BeachOnSeaItem>& type);

    void Initialize() override;
    void Reset() override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;

    void PlayShakeEffect();

protected:
    void HandleOnDragStartSpecificActions() override;
    void OnObjectDestroyed() override;
};

/// What floating items and the surfboard share: they join no area, their ripple ring shows only while they rest on
/// water, and a reset stops their seats' sounds.
namespace BeachFloating {

/// One let go now rests where a finger meets it inside the view; one put back as it was stays exactly there. Its
/// ripple shows if that is on water.
void StayWhereLetGo(Ref<ItemDraggable> item, bool isLetGoNow);
/// Its ripple ring, drawn under it, shows or not; it never shows while carried.
void ShowRipple(Ref<ItemDraggable> item, bool shown);
/// Once the scene is built, afresh or from the save, its ripple shows if it rests on water.
void RippleOnceBuilt(Ref<ItemDraggable> item);
void ResetSeats(Ref<ItemDraggable> item);

} // namespace BeachFloating
