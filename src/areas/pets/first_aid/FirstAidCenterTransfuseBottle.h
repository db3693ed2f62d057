#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

class QZDrag2D;

/// The drip stand: its bottle can be hung on any of its hooks, snaps to the nearest one when let go, and is found on
/// the same hook at the next visit.
class FirstAidCenterTransfuseBottle : public SaveableObjectStatic {
public:
    static void Describe(Type<FirstAidCenterTransfuseBottle>& type);

    FirstAidCenterTransfuseBottle() { saveCustomData = true; }

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    int PositionIndex() const { return positionIndex; }
    /// To the hook of `positionIndex`, at once or with a drop at the end.
    void UpdatePosition(bool immediately);
    void PlaySound();

protected:
    void OnDestroyed() override;

private:
    void HandleOnDragStart();
    void HandleOnDragEnd();
    /// An index that fits no hook, as a damaged save may hold, falls back to the hook it starts on.
    void KeepIndexInRange();

    std::vector<Ref<Object>> pointList;
    Ref<QZDrag2D> drag;
    int positionIndex = 0;
    /// The hook it hangs on in a new world.
    int startIndex = 0;
    Tween moveTween;
};
