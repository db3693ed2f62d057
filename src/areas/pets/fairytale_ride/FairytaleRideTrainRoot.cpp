/*
 * Moves a group of coupled carriages as one and carries it on after a push. SetSlipInfo starts a
 * slide; each frame then places the group where the frame before worked out, takes off speed and
 * works out the next place. The middle carriage stands for the whole group when it is sent round
 * from one end of the track to the other, or allowed to rest. Wheels and rail sound follow the
 * sliding speed.
 */
#include "areas/pets/fairytale_ride/FairytaleRideTrainRoot.h"

#include "areas/pets/fairytale_ride/FairytaleRideTrain.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrainWheel.h"
#include "content/props/PropSound.h"

namespace {

constexpr float Slowing = 10;
constexpr float PushOnSpeed = 20;
constexpr float EndMargin = 30;
constexpr float QuietBelow = 5;

} // namespace

void FairytaleRideTrainRoot::Describe(Type<FairytaleRideTrainRoot>& type) {
    type.Base<Component>();
}

void FairytaleRideTrainRoot::InitData() {
    touchItemList.clear();
    childrenItemList.clear();
}

void FairytaleRideTrainRoot::Reset() {
    touchItemList.clear();
    childrenItemList.clear();
}

void FairytaleRideTrainRoot::SetLimitPosition(Ref<Object> left, Ref<Object> right) {
    leftPosition = left;
    rightPosition = right;
}

// `connectTrain` is skipped, yet dropped from this list with the rest, so the caller has to place
// it. The loop walks a copy, so the list may change while SetParent runs.
void FairytaleRideTrainRoot::SetRealParent(Ref<Object> parent, Ref<FairytaleRideTrain> connectTrain) {
    const auto group = parent->Get<FairytaleRideTrainRoot>();
    for (const Ref<FairytaleRideTrain>& child : std::vector(childrenItemList)) {
        if (!child || child->CurrentSlotId() == connectTrain->CurrentSlotId()) continue;
        child->SetParent(parent, child);
        if (group) AddUnique(group->ChildrenItemList(), child);
    }
    childrenItemList.clear();
}

// Sliding

void FairytaleRideTrainRoot::SetSlipInfo(Vec3 direction, float speed, Vec3 nextPosition) {
    moveDirection = direction;
    moveSpeed = speed;
    nextMovePosition = nextPosition;
    trainState = TrainStateEnum::Slip;
}

void FairytaleRideTrainRoot::SetSlipState(TrainStateEnum state) {
    trainState = state;
    if (state != TrainStateEnum::Slip) StopSound();
}

void FairytaleRideTrainRoot::OnFrame() {
    if (trainState == TrainStateEnum::Slip) Slide();
}

// Counts in list order: of three carriages it takes index 1, of four index 2.
Ref<FairytaleRideTrain> FairytaleRideTrainRoot::MiddleCarriage() const {
    if (childrenItemList.empty()) return {};
    return childrenItemList[size_t(std::floor(float(childrenItemList.size()) * 0.5f))];
}

void FairytaleRideTrainRoot::Slide() {
    Self()->SetLocalPosition(nextMovePosition);
    const Ref<FairytaleRideTrain> middle = MiddleCarriage();
    if (!middle) return;
    Vec3 start = Self()->LocalPosition();
    // Out past one end, the train comes in again at the other: its middle carriage is set at that end.
    if (leftPosition && rightPosition) {
        // With ends at -100 and 100, a middle carriage at -103 moving left shifts the group by
        // 203, back to 100. The direction test spares a train that is outside but already coming
        // in. A world distance is added to a local position here, so the group's parent must be
        // neither scaled nor turned.
        const Vec3 at = middle->Self()->Position();
        const Vec3 left = leftPosition->Position();
        const Vec3 right = rightPosition->Position();
        if (at.x < left.x && glm::dot(at - left, moveDirection) > 0)
            start.x += right.x - at.x;
        else if (at.x > right.x && glm::dot(at - right, moveDirection) > 0)
            start.x += left.x - at.x;
    }
    SetNextMovePosition(start);
}

void FairytaleRideTrainRoot::SetNextMovePosition(Vec3 current) {
    moveSpeed -= Slowing * Time::Delta();
    if (moveSpeed <= 0) {
        if (CheckVailPosition()) {
            Self()->SetLocalPosition(current);
            SetSlipState(TrainStateEnum::Stop);
            return;
        }
        // Too near an end to rest, the train is pushed on: from 20, slowing by 10 a second, it
        // runs about two seconds and 20 units more, and again if that is not enough.
        moveSpeed = PushOnSpeed;
    }
    nextMovePosition = current + moveDirection * moveSpeed * Time::Delta();
    SetWheelsSpeed(moveSpeed);
}

bool FairytaleRideTrainRoot::CheckVailPosition() const {
    const Ref<FairytaleRideTrain> middle = MiddleCarriage();
    if (!middle || !leftPosition || !rightPosition) return true;
    const float x = middle->Self()->Position().x;
    // The ends must lie more than 60 apart, or no place between them lets a slide finish.
    return std::abs(x - leftPosition->Position().x) > EndMargin &&
           std::abs(x - rightPosition->Position().x) > EndMargin;
}

// The rails

void FairytaleRideTrainRoot::SetWheelsSpeed(float speed) {
    for (const Ref<FairytaleRideTrain>& child : childrenItemList)
        if (child)
            for (const auto& wheel : child->GetAllInChildren<FairytaleRideTrainWheel>()) wheel->SetWheelSpeed(speed);
    const Ref<SoundPlayer> player = PropSound::ScenePlayer();
    if (speed > QuietBelow) {
        if (soundId >= 0 && !player->IsSoundPlaying(soundId)) {
            player->SetPitch(soundId, 1);
            soundId = -1;
        }
        if (soundId < 0) soundId = player->Play("FairyTailRide_Train_Rails_Loop"_sound, Self());
        // Speed 120 plays at pitch 1.2; speed 20 would give 0.2 and is held at 0.5.
        player->SetPitch(soundId, std::clamp(speed * 0.01f, 0.5f, 1.5f));
    } else if (soundId >= 0 && player->IsSoundPlaying(soundId)) {
        player->Stop(soundId);
    }
}

void FairytaleRideTrainRoot::StopSound() {
    if (soundId < 0) return;
    const Ref<SoundPlayer> player = PropSound::ScenePlayer();
    player->Stop(soundId);
    player->SetPitch(soundId, 1);
}

void FairytaleRideTrainRoot::OnDestroyed() {
    StopSound();
    Component::OnDestroyed();
}
