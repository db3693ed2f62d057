#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class ActionAreaAttachSlot;
class EffectController;
class ItemDraggable;

/// The fish-bone puzzle. Once every bone is in its place, the prize hidden in the frame jumps out beside it. The
/// bones start outside the frame at every visit.
class FirstAidCenterFishBonesFrame : public SaveableObjectStatic {
public:
    static constexpr float ReleasePause = 5;

    static void Describe(Type<FirstAidCenterFishBonesFrame>& type);

    void Initialize() override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    void TryToCheckBones();
    void TryToReleaseHiddenItem();
    bool IsComplete() const;

private:
    void OnSceneInitialized();
    void ChangeItemLayer(Ref<ItemDraggable> item);
    void OnHiddenItemJumpOver(Ref<ItemDraggable> item);

    Ref<ActionAreaAttach> hiddenArea;
    Ref<ActionAreaAttach> jumpOutArea;
    std::vector<Ref<ActionAreaAttachSlot>> boneSlots;
    Ref<EffectController> effect;
    Ref<Object> jumpOutPoint;
    float nextDropItemTime = -1;
    bool isSceneInited = false;
    Tween sequence;
};
