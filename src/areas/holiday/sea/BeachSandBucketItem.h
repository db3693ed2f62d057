#pragma once

#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"
#include "engine/tweens/Tween.h"

class EffectController;
class VectorSprite;

/// A sand bucket, which tips as it is filled or emptied, and shows its sand while full.
class BeachSandBucketItem : public ItemDraggable {
public:
    static void Describe(Type<BeachSandBucketItem>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;

    /// Full with the scoop sound, or empty with the castle sound; either way it tips.
    void SetBucketState(bool fullState);
    void RotateToPouring();
    void RotateToDefault(bool withTween);
    void StopRoateTween();
    void UpdateSandSVG();
    void PlaySound(const SoundInfo& sound);

    bool IsFull() const { return isFull; }
    void SetIsFull(bool full) { isFull = full; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;
    void OnObjectDestroyed() override;

private:
    Ref<VectorSprite> sandSVG;
    Ref<EffectController> particle;
    Ref<Object> model;
    int direction = 1;
    float roateTime = 0.3f;
    SoundInfo scoopSoundName;
    SoundInfo castleSoundName;
    bool isFull = false;
    Tween tween;
    PropSound playing;
};
