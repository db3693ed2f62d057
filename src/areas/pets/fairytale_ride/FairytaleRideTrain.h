#pragma once

#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class CachePool;
class Camera;
class FairytaleRideRailwaySign;
class FairytaleRideTrainRoot;
class QZDrag;
class QZDrag2D;

/// One carriage of the little train. A finger pushes it, with the carriages coupled to it, along the looping track;
/// brought within coupling distance of the carriage before it, it couples. Two fingers on one train pull it apart.
class FairytaleRideTrain : public SaveableObjectStatic, public ICameraBlocker {
public:
    static constexpr float MinDistance = 5.8f;

    static void Describe(Type<FairytaleRideTrain>& type);

    void Initialize() override;
    void OnDestroyed() override;

    int CurrentSlotId() const { return slotId; }
    bool IsConnectNextTrain() const { return isConnectNextTrain; }
    Ref<FairytaleRideTrainRoot> CurrentParent() const { return currentParent; }
    Ref<FairytaleRideTrain> NextTrain() const { return nextTrain; }
    Ref<FairytaleRideTrain> PrevTrain() const { return prevTrain; }

    void SetCacheRoot(Ref<CachePool> pool, Ref<Object> parent);
    void SetDragCamera(Ref<Camera> camera);
    void SetLimitPosition(Ref<Object> left, Ref<Object> right);
    void SetAdjacentTrain(Ref<FairytaleRideTrain> next, Ref<FairytaleRideTrain> prev);
    void UpdateLogic();
    void ConnectNextTrain();
    void CreateNewParent(bool isFindNextTrain);
    std::vector<Ref<FairytaleRideTrain>> GetNextTrain();
    std::vector<Ref<FairytaleRideTrain>> GetPrevTrain();
    void KeepPrevTrainPosition();
    /// The barrier is down, and this carriage is nearer to it than `distance`.
    bool CheckSignCloseState(float distance) const;
    /// The barrier is down, and some carriage of this one's group is nearer to it than `distance`, across.
    bool CheckSignCloseAllState(float distance) const;
    void SetParent(Ref<Object> parent, Ref<FairytaleRideTrain> train);
    void SetPrevTrainPosition(Vec3 by);
    void StopPrevTrainDrag();
    void StopNextTrainDrag();

private:
    void Drag2D_OnDragStart(Ref<QZDrag> drag);
    void Drag2D_OnDragging(Ref<QZDrag> drag);
    void Drag2D_OnDragEnd(Ref<QZDrag> drag);
    /// Splits towards the side away from the group's first holder.
    void SplitAwayFromFirstHolder();
    /// Moving towards the barrier, not away from it.
    bool IsHeadingForSign() const;
    /// As much of a push by `dx` as keeps every carriage of the group on the rails, between the track's ends; a
    /// carriage that is already past an end is pushed no further out.
    float OnTheRails(float dx) const;

    Ref<QZDrag2D> drag2D;
    int slotId = 0;
    Ref<Object> chainObject;
    Ref<FairytaleRideRailwaySign> railwaySign;
    Vec3 offset{MinDistance, 0, 0};
    Vec3 tempPosition{0};
    Vec3 nextMovePosition{0};
    Vec3 dragOriginalPosition{0};
    float moveSpeed = 0;
    float moveStartTime = 0;
    Vec3 moveDirection{0};
    Ref<Object> leftPosition;
    Ref<Object> rightPosition;
    Ref<FairytaleRideTrain> nextTrain;
    Ref<FairytaleRideTrain> prevTrain;
    bool isConnectNextTrain = false;
    Ref<CachePool> currentRootPool;
    Ref<Object> originalParent;
    Ref<FairytaleRideTrainRoot> currentParent;
    Vec3 lastPosition{0};
    PropSound coupling;
};
