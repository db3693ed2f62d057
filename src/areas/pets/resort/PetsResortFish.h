#pragma once

#include "common/sound/SoundName.h"
#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class EffectController;
class ItemDraggable;
class QZDrag;
class QZDrag2D;
class QZPlane;

/// A fish of the pond: it swims from point to point within its rectangle, bobs while it waits, blows bubbles now
/// and then, and darts off when a finger lets go of it.
class PetsResortFish : public SaveableObjectStatic, public ICameraBlocker {
public:
    static void Describe(Type<PetsResortFish>& type);

    void Initialize() override;
    void OnFrame() override;

    virtual void FishSwim(float delay, float speed);
    virtual Vec2 GetNewTargetPos();
    void SwimToRandomPosition();
    void Flee();
    void KillTweens();
    void UpdateFishOrientation();

    bool IsDraging() const { return isDraging; }
    Vec2 TargetPos() const { return targetPos; }
    Vec2 SwimAreaMin() const { return swimAreaMin; }
    Vec2 SwimAreaMax() const { return swimAreaMax; }
    float RandomIntervalTime() const { return randomIntervalTime; }

private:
    void OnSceneInitialized();
    void OnDragStart(Ref<QZDrag> drag);
    void OnDragEnd(Ref<QZDrag> drag);
    float DrawInterval() const;

    Ref<QZPlane> boundaries;
    float swimSpeed = 1;
    SoundName tapSoundName{"DeepSea_Fish_Drag"};
    SoundName releaseSoundName{"DeepSea_Fish_Release"};
    Ref<EffectController> effect;
    Ref<ItemDraggable> parentItem;
    Ref<QZDrag2D> currentQZDrag;
    Vec2 targetPos{0};
    Tween swimTween;
    Tween idleTween;
    Vec2 swimAreaMin{0};
    Vec2 swimAreaMax{0};
    bool isDraging = false;
    float fishDirection = 1;
    float addTime = 0;
    float randomIntervalTime = 0;
    float intervalTime = 30;
    float touchTime = 0;
    PropSound startSound;
    PropSound endSound;
};
