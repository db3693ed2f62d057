#pragma once

#include "common/sound/SoundInfo.h"
#include "core/areas/ActionAreaAttach.h"
#include "engine/animation/ClipPlayer.h"

#include <deque>

class CameraTweenerController;
class ItemHolidayMountainRectangleSki;

/// The top of the ski run: a ski with a rider, or anything else put here, goes down the slope while the camera
/// follows, and lands in the target area.
class HolidayMountainSkiReadyArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayMountainSkiReadyArea>& type);

    void Initialize() override;
    void OnFrame() override;

    bool CanPlayAnimation(Ref<ItemDraggable> item) const;
    void PlayAnimation(Ref<ItemDraggable> item);
    void OnItemMovedFinished(Ref<ItemDraggable> item);
    void RevertItem(Ref<ItemDraggable> item);
    void TryToAttachToTargetArea(Ref<ItemDraggable> item);
    int RunsUnderWay() const { return Count(invokeList); }
    float RunTime() const { return animationClip.length; }

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    void OnSceneInitialized();

    /// The run, in the area's own coordinates: its tracks move whatever runs.
    Clip animationClip;
    Ref<ActionArea> targetArea;
    Ref<Object> cameraTargetPoint;
    Ref<CameraTweenerController> cameraTweenerController;
    SoundInfo soundName;
    bool isSceneInit = false;
    std::deque<Pending> invokeList;
    float stopUpdatTime = 0;
    bool isOverwritePlayFunction = false;
    std::deque<int> soundIDList;
};
