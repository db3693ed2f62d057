#pragma once

#include "core/items/ItemDraggableDensity.h"
#include "engine/base/Math.h"
#include "engine/tweens/Tween.h"

class ItemDraggable;

/// Called when a motion completes, not when it is killed.
using ItemTweenerCallback = Callback<Ref<ItemDraggable>>;

/// The motions that all items share, with their landing sounds. Each is a running sequence, which
/// `Tweens::Kill(item->Self())` ends.
namespace ItemTweener {

inline constexpr float ScaleUpValue = 1.16f;

/// The hop of an item that is put down where it is.
Tween PlaceItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback = {});
/// The flight to a place, which ends in a bounce unless it is smooth.
Tween MoveItemDraggable(Ref<ItemDraggable> item, Vec2 targetLocalPosition, bool moveSmoothly,
                        const ItemTweenerCallback& callback = {}, std::optional<float> desiredTime = {});
Tween ScaleDraggable(Ref<ItemDraggable> item, Vec3 targetScale, const ItemTweenerCallback& callback = {});
Tween ScaleUpItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback = {});
Tween ScaleDownItemDraggable(Ref<ItemDraggable> item, const ItemTweenerCallback& callback = {});

float GetMoveTime(Vec2 from, Vec2 to);
/// Through water.
float GetMoveTime(ItemDraggableDensity density, Vec2 from, Vec2 to);
float GetBounceStrength(float fallTime);
float GetScaleTime(Vec2 from, Vec2 to);

} // namespace ItemTweener
