#pragma once

#include "engine/objects/Component.h"

class FairytaleRideTrain;

NAMED_ENUM(TrainStateEnum, Stop, Drag, Slip);

/// A group of coupled carriages, which move as one: held by fingers, sliding on after a push, or standing. Groups
/// come from a pool, each named by its number.
class FairytaleRideTrainRoot : public Component {
public:
    static void Describe(Type<FairytaleRideTrainRoot>& type);

    TrainStateEnum TrainState() const { return trainState; }
    void SetTrainState(TrainStateEnum state) { trainState = state; }
    std::vector<Ref<FairytaleRideTrain>>& TouchItemList() { return touchItemList; }
    std::vector<Ref<FairytaleRideTrain>>& ChildrenItemList() { return childrenItemList; }
    Vec3 NextMovePosition() const { return nextMovePosition; }
    void SetNextMovePositionValue(Vec3 position) { nextMovePosition = position; }
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    Vec3 MoveDirection() const { return moveDirection; }
    void SetMoveDirection(Vec3 direction) { moveDirection = direction; }
    Ref<Object> LeftPosition() const { return leftPosition; }
    Ref<Object> RightPosition() const { return rightPosition; }

    void InitData();
    void Reset();
    /// Moves every carriage of this group but `connectTrain` under `parent`'s group.
    void SetRealParent(Ref<Object> parent, Ref<FairytaleRideTrain> connectTrain);
    void SetWheelsSpeed(float speed);
    void StopSound();
    void SetNextMovePosition(Vec3 current);
    /// Whether the middle carriage stands well away from both ends, where a slide may run out.
    bool CheckVailPosition() const;
    void SetSlipInfo(Vec3 direction, float speed, Vec3 nextPosition);
    void SetSlipState(TrainStateEnum state);
    void SetLimitPosition(Ref<Object> left, Ref<Object> right);

    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<FairytaleRideTrain> MiddleCarriage() const;
    void Slide();

    TrainStateEnum trainState = TrainStateEnum::Stop;
    std::vector<Ref<FairytaleRideTrain>> touchItemList;
    std::vector<Ref<FairytaleRideTrain>> childrenItemList;
    Vec3 nextMovePosition{0};
    float moveSpeed = 0;
    Vec3 moveDirection{0};
    Ref<Object> leftPosition;
    Ref<Object> rightPosition;
    int soundId = -1;
};
