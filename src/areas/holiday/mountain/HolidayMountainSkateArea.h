#pragma once

#include "core/areas/ActionAreaAttach.h"

#include <map>

/// The skating rink: what is let go on it glides on the way it was moving, and what is pushed slides, always
/// staying on the ice.
class HolidayMountainSkateArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayMountainSkateArea>& type);

    void Initialize() override;
    void OnItemHovering(Ref<ItemDraggable> item) override;
    void OnFrame() override;

    void OnItemBePushed(Ref<ItemDraggable> item, Vec2 offset);
    bool CanItemBePush(Ref<ItemDraggable> item) const;
    bool IsTargetPositionInsideArea(Vec3 targetPosition) const;
    Vec2 GetTargetPosition(Ref<ItemDraggable> item) const;
    void AddItemToDic(Ref<ItemDraggable> item);
    void RemoveItemFromDic(Ref<ItemDraggable> item);
    void TryToPlaySlideSound(Ref<ItemDraggable> item, Vec2 targetPosition);
    void TryToPlayAttackSound(Ref<ItemDraggable> item);

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void GlideTo(Ref<ItemDraggable> item, Vec2 target);

    std::map<Ref<ItemDraggable>, std::vector<Vec2>> itemDic;
    std::map<int, int> itemSlideSoundIDDic;
    std::map<int, float> itemBePushedCoolDownDic;
    std::map<int, int> itemAttachSoundIDDic;
    float stopUpdatTime = 0;
};
