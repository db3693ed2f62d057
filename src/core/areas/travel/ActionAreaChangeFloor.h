#pragma once

#include "core/areas/ActionAreaAttach.h"

/// A staircase. A character dropped on it comes out on the neighbouring floor, and the camera follows.
class ActionAreaChangeFloor : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaChangeFloor>& type);

    void Initialize() override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;
    bool LeadsUp() const { return direction == 1; }

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;

private:
    Ref<ActionAreaAttach> FindTargetArea() const;
    Tween LetAnimalJumpIn(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> targetArea, Vec3 landing);
    void OnAnimalLanded(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> targetArea);
    void ToggleArrow(bool on);

    /// 1 leads up, anything else down.
    int direction = 1;
    Ref<Object> animalStairsExitPoint;
    /// The landing region.
    Ref<Collider> animalTargetPosition;
    /// The neighbouring floor's area when unset.
    Ref<ActionAreaAttach> animalTargetArea;
    Ref<Renderer> arrow;
    Tween arrowTweener;
};
