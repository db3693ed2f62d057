/*
 * Moves carriages in groups, each group being a pooled parent object that slides, stops and
 * carries its members. UpdateLogic couples a carriage to prevTrain when they are close, merges
 * their groups and then keeps the carriage at a fixed offset. A drag pushes the whole group, a
 * second finger can split it, and letting go turns the latest movement into a slide. The group's
 * child and touch lists are the shared state behind all of this. Limits must be set before
 * SetCacheRoot, and SetCacheRoot must run before a drag, since the drag handlers work through
 * currentParent.
 */
#include "areas/pets/fairytale_ride/FairytaleRideTrain.h"

#include "areas/pets/fairytale_ride/CachePool.h"
#include "areas/pets/fairytale_ride/FairytaleRideRailwaySign.h"
#include "areas/pets/fairytale_ride/FairytaleRideTrainRoot.h"
#include "common/drag/QZDrag2D.h"
#include "content/props/PropSound.h"

namespace {

/// Carriages set exactly the coupling distance apart are within it.
constexpr float Slack = 1e-3f;
// Seconds after which Drag2D_OnDragging starts measuring the push afresh.
constexpr float SpeedWindow = 0.2f;
constexpr float MinSlideSpeed = 3;
constexpr float MaxSlideSpeed = 20;
constexpr float SignStopDistance = 11;
// One less than SignStopDistance, so a slide is stopped before it enters the range where pushes
// are refused. For a carriage level with the sign, a step of 0.02 seconds at the top speed of 20
// covers 0.4, well inside that gap.
constexpr float SignBlockDistance = 10;
constexpr float SignPushSpeed = 5;

bool Within(float a, float b) {
    return std::abs(a - b) <= FairytaleRideTrain::MinDistance + Slack;
}

} // namespace

void FairytaleRideTrain::Describe(Type<FairytaleRideTrain>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("drag2D", &FairytaleRideTrain::drag2D)
        .Required("slotId", &FairytaleRideTrain::slotId)
        .Optional("chainObject", &FairytaleRideTrain::chainObject)
        .Optional("railwaySign", &FairytaleRideTrain::railwaySign)
        .Optional("offset", &FairytaleRideTrain::offset);
}

void FairytaleRideTrain::Initialize() {
    SaveableObjectStatic::Initialize();
    // Hidden until UpdateLogic couples this carriage to prevTrain.
    if (chainObject) chainObject->SetActive(false);
    drag2D->OnDragStart.Bind(this, &FairytaleRideTrain::Drag2D_OnDragStart);
    drag2D->OnDragging.Bind(this, &FairytaleRideTrain::Drag2D_OnDragging);
    drag2D->OnDragEnd.Bind(this, &FairytaleRideTrain::Drag2D_OnDragEnd);
}

void FairytaleRideTrain::OnDestroyed() {
    if (drag2D) {
        drag2D->OnDragStart.Remove(this, &FairytaleRideTrain::Drag2D_OnDragStart);
        drag2D->OnDragging.Remove(this, &FairytaleRideTrain::Drag2D_OnDragging);
        drag2D->OnDragEnd.Remove(this, &FairytaleRideTrain::Drag2D_OnDragEnd);
    }
    SaveableObjectStatic::OnDestroyed();
}

// Set-up

void FairytaleRideTrain::SetLimitPosition(Ref<Object> left, Ref<Object> right) {
    leftPosition = left;
    rightPosition = right;
}

void FairytaleRideTrain::SetAdjacentTrain(Ref<FairytaleRideTrain> next, Ref<FairytaleRideTrain> prev) {
    nextTrain = next;
    prevTrain = prev;
}

// Gives the carriage a group of its own from the pool. SetLimitPosition has to come first, because
// the limits are copied into the group here.
void FairytaleRideTrain::SetCacheRoot(Ref<CachePool> pool, Ref<Object> parent) {
    currentRootPool = pool;
    originalParent = parent;
    const Ref<Object> group = currentRootPool->PopPool();
    group->SetParent(parent);
    group->SetPosition(Self()->Position());
    currentParent = group->Get<FairytaleRideTrainRoot>();
    currentParent->SetLimitPosition(leftPosition, rightPosition);
    currentParent->InitData();
    currentParent->SetSlipState(TrainStateEnum::Stop);
    SetParent(group, this);
}

void FairytaleRideTrain::SetDragCamera(Ref<Camera> camera) {
    drag2D->GetSettings().raycastCamera = camera;
}

// Works on the carriage passed in, not on this one. It adds to the new group's list but leaves the
// old group's list alone, so CreateNewParent removes the carriages from that one beforehand.
void FairytaleRideTrain::SetParent(Ref<Object> parent, Ref<FairytaleRideTrain> train) {
    train->Self()->SetParent(parent);
    train->currentParent = parent->Get<FairytaleRideTrainRoot>();
    if (train->currentParent) AddUnique(train->currentParent->ChildrenItemList(), train);
}

// Every frame

void FairytaleRideTrain::UpdateLogic() {
    if (!prevTrain || !currentParent) return;
    if (!isConnectNextTrain) {
        // The flag records coupling to prevTrain. A carriage that is its own neighbour must not
        // couple to itself.
        if (prevTrain != this && Within(Self()->Position().x, prevTrain->Self()->Position().x)) {
            isConnectNextTrain = true;
            ConnectNextTrain();
            if (chainObject) chainObject->SetActive(true);
            coupling.Stop();
            coupling.Play("FairyTailRide_Train_Attach"_sound, Self());
        }
    } else if (prevTrain->currentParent->Self()->Name() != currentParent->Self()->Name()) {
        // Groups are told apart by object name, so groups in use need different names for a split
        // to be noticed here.
        isConnectNextTrain = false;
        if (chainObject) chainObject->SetActive(false);
    }
    // A lowered barrier stops a train that runs at it.
    if (currentParent->TrainState() == TrainStateEnum::Slip && CheckSignCloseState(SignStopDistance) &&
        IsHeadingForSign())
        currentParent->SetSlipState(TrainStateEnum::Stop);
    // Each coupled carriage follows its own prevTrain: with that one at x 10 and an offset of -6,
    // this one is put at 4.
    if (isConnectNextTrain) Self()->SetPosition(prevTrain->Self()->Position() + offset);
}

bool FairytaleRideTrain::IsHeadingForSign() const {
    if (!railwaySign) return false;
    const float towards = railwaySign->Self()->Position().x - Self()->Position().x;
    // The product is positive when the sign lies in the direction of travel. With the sign at 20
    // and the carriage at 12, the gap of 8 gives 8 when moving right and -8 when moving left.
    // Standing level with the sign gives 0 and counts as heading for it.
    return towards * currentParent->MoveDirection().x >= 0;
}

// Measures this carriage alone, in x and y; an open or absent sign is never close.
bool FairytaleRideTrain::CheckSignCloseState(float distance) const {
    if (!railwaySign || railwaySign->IsSignOpen()) return false;
    const Vec3 sign = railwaySign->Self()->Position();
    const Vec3 here = Self()->Position();
    return glm::distance(Vec2(sign), Vec2(here)) < distance;
}

// Unlike CheckSignCloseState, this asks about every carriage in the group and compares x only, so
// a push is refused whichever carriage would come too near.
bool FairytaleRideTrain::CheckSignCloseAllState(float distance) const {
    if (!railwaySign || railwaySign->IsSignOpen() || !currentParent) return false;
    const float sign = railwaySign->Self()->Position().x;
    return std::ranges::any_of(currentParent->ChildrenItemList(), [&](const Ref<FairytaleRideTrain>& train) {
        return train && std::abs(train->Self()->Position().x - sign) < distance;
    });
}

// Shortens a push so that no carriage in the group crosses a limit. With the left limit at 0,
// carriages at 3 and 9 and a push of -5, the first allows -3 and the second allows -9, so the
// group moves -3. A carriage already past the limit allows 0 and is not pulled back. Without both
// limits the push passes unchanged.
float FairytaleRideTrain::OnTheRails(float dx) const {
    if (!leftPosition || !rightPosition) return dx;
    const float left = leftPosition->Position().x;
    const float right = rightPosition->Position().x;
    for (const Ref<FairytaleRideTrain>& train : currentParent->ChildrenItemList()) {
        if (!train) continue;
        const float x = train->Self()->Position().x;
        if (dx < 0) dx = std::max(dx, std::min(0.f, left - x));
        if (dx > 0) dx = std::min(dx, std::max(0.f, right - x));
    }
    return dx;
}

// Coupling

void FairytaleRideTrain::KeepPrevTrainPosition() {
    if (!CheckSignCloseAllState(SignBlockDistance)) Self()->SetPosition(prevTrain->Self()->Position() + offset);
}

// Merges this carriage's group into that of prevTrain. Both groups are fetched first, because
// SetParent replaces currentParent.
void FairytaleRideTrain::ConnectNextTrain() {
    KeepPrevTrainPosition();
    const Ref<FairytaleRideTrainRoot> oldGroup = currentParent;
    const Ref<FairytaleRideTrainRoot> newGroup = prevTrain->currentParent;
    // Carriages that already share a group have nothing to merge, and going on would return a
    // group still in use to the pool.
    if (!oldGroup || !newGroup || oldGroup == newGroup) return;

    oldGroup->SetRealParent(newGroup->Self(), this);
    oldGroup->StopSound();
    SetParent(newGroup->Self(), this);

    // A finger still on a carriage of the old group must count as a holder in the merged one, so
    // that letting go of the other finger does not start a slide.
    for (const Ref<FairytaleRideTrain>& held : oldGroup->TouchItemList())
        if (held) AddUnique(newGroup->TouchItemList(), held);
    oldGroup->TouchItemList().clear();

    // A sliding group passes its direction and speed on, unless the other group is being dragged,
    // in which case the finger decides.
    if (oldGroup->TrainState() == TrainStateEnum::Slip && newGroup->TrainState() != TrainStateEnum::Drag) {
        newGroup->SetSlipInfo(oldGroup->MoveDirection(), oldGroup->MoveSpeed(), newGroup->Self()->LocalPosition());
    }
    // Stopped only after its state and motion have been read above, and returned to the pool last,
    // when nothing here needs it any more.
    oldGroup->SetSlipState(TrainStateEnum::Stop);
    if (currentRootPool) currentRootPool->PushPool(oldGroup->Self());
}

// Splitting

std::vector<Ref<FairytaleRideTrain>> FairytaleRideTrain::GetNextTrain() {
    std::vector<Ref<FairytaleRideTrain>> found;
    const auto& held = currentParent->TouchItemList();
    Ref<FairytaleRideTrain> current = this;
    // Gathers the carriages that leave with this one, itself not included. The walk ends at a gap,
    // at another group, on coming round to the start, or at a carriage under another finger: with
    // B and D held in a row A, B, C, D running along nextTrain, B collects C only.
    while (current->nextTrain && current->nextTrain != this &&
           Within(current->nextTrain->Self()->Position().x, current->Self()->Position().x) &&
           !Contains(held, current->nextTrain) && current->nextTrain->currentParent == currentParent) {
        current = current->nextTrain;
        found.push_back(current);
    }
    return found;
}

std::vector<Ref<FairytaleRideTrain>> FairytaleRideTrain::GetPrevTrain() {
    std::vector<Ref<FairytaleRideTrain>> found;
    const auto& held = currentParent->TouchItemList();
    Ref<FairytaleRideTrain> current = this;
    // isConnectNextTrain describes the link to prevTrain, so this direction can read the flag
    // where GetNextTrain has to measure the distance.
    while (current->isConnectNextTrain && current->prevTrain && current->prevTrain != this &&
           !Contains(held, current->prevTrain) && current->prevTrain->currentParent == currentParent) {
        current = current->prevTrain;
        found.push_back(current);
    }
    return found;
}

// Takes this carriage and its free neighbours on one side into a new group held by this finger.
// The neighbours are collected while currentParent is still the old group, since both walks
// compare against it.
void FairytaleRideTrain::CreateNewParent(bool isFindNextTrain) {
    const Ref<FairytaleRideTrainRoot> oldGroup = currentParent;
    RemoveFirst(oldGroup->TouchItemList(), Ref<FairytaleRideTrain>(this));
    std::vector<Ref<FairytaleRideTrain>> moving{this};
    for (const auto& train : isFindNextTrain ? GetNextTrain() : GetPrevTrain()) moving.push_back(train);
    for (const auto& train : moving) RemoveFirst(oldGroup->ChildrenItemList(), train);

    const Ref<Object> group = currentRootPool->PopPool();
    group->SetParent(originalParent);
    group->SetPosition(Self()->Position());
    const auto newGroup = group->Get<FairytaleRideTrainRoot>();
    // Comes before the limits, direction, holder and state are set, so the reset cannot undo them.
    newGroup->Reset();
    // The new group runs on the same track as the old.
    newGroup->SetLimitPosition(leftPosition, rightPosition);
    newGroup->SetMoveDirection(oldGroup->MoveDirection());
    newGroup->TouchItemList().push_back(this);
    newGroup->SetSlipState(TrainStateEnum::Drag);
    // Done last, because it switches each carriage's currentParent to the new group.
    for (const auto& train : moving) SetParent(group, train);
}

void FairytaleRideTrain::SplitAwayFromFirstHolder() {
    const Ref<FairytaleRideTrain> first = currentParent->TouchItemList().front();
    // The first holder's side decides who leaves. If the first holder is at x 4 and this carriage
    // at 16, the carriages along nextTrain go with this one; if the first holder is further right,
    // those along prevTrain go. The touch list must not be empty here.
    CreateNewParent(first->Self()->Position().x < Self()->Position().x);
}

// Pushing

void FairytaleRideTrain::Drag2D_OnDragStart(Ref<QZDrag>) {
    moveStartTime = Time::Now();
    lastPosition = Self()->Position();
    currentParent->SetSlipState(TrainStateEnum::Drag);
    AddUnique(currentParent->TouchItemList(), Ref<FairytaleRideTrain>(this));
    // Another finger already holds this group, so the carriage takes its side of the train into a
    // group of its own.
    if (currentParent->TouchItemList().size() > 1) SplitAwayFromFirstHolder();
    // Read after a possible split, when currentParent may be a different group.
    dragOriginalPosition = currentParent->Self()->LocalPosition();
    // The clack of a wooden toy, as it couples: a finger on a carriage is heard even before it pushes.
    PropSound::ScenePlayer()->Play("FairyTailRide_Train_Attach"_sound, Self());
}

void FairytaleRideTrain::Drag2D_OnDragging(Ref<QZDrag>) {
    const float dx = Self()->Position().x - lastPosition.x;
    // The drag moved the carriage itself; the carriage keeps its place in its group, on the rails.
    Self()->SetPosition(lastPosition);
    const auto& held = currentParent->TouchItemList();
    if (held.size() > 1) {
        const float pulledTo = lastPosition.x + dx;
        // While several fingers hold one group it is not pushed. Only a holder other than the
        // first can break away, once its finger has pulled further from prevTrain than the
        // coupling distance.
        if (prevTrain && held.front()->slotId != slotId &&
            std::abs(pulledTo - prevTrain->Self()->Position().x) > MinDistance + Slack)
            SplitAwayFromFirstHolder();
    } else {
        // Restarting the measurement keeps the release speed close to the latest movement, so a
        // long slow push that ends in a flick counts as a flick.
        if (Time::Now() - moveStartTime >= SpeedWindow) {
            dragOriginalPosition = currentParent->Self()->LocalPosition();
            moveStartTime = Time::Now();
        }
        const Ref<Object> group = currentParent->Self();
        const float push = OnTheRails(dx);
        group->SetPosition(group->Position() + Vec3(push, 0, 0));
        // The sign check reads the carriages' real positions, so the push is made first and taken
        // back if it brings one too near a lowered sign.
        if (CheckSignCloseAllState(SignBlockDistance)) {
            group->SetPosition(group->Position() - Vec3(push, 0, 0));
            currentParent->SetWheelsSpeed(0);
        } else {
            currentParent->SetWheelsSpeed(std::abs(push) * 60);
        }
    }
    // Read again after the group has moved, so the next step holds only the finger's own movement
    // and the carriage is put back in the right place.
    lastPosition = Self()->Position();
}

void FairytaleRideTrain::Drag2D_OnDragEnd(Ref<QZDrag>) {
    RemoveFirst(currentParent->TouchItemList(), Ref<FairytaleRideTrain>(this));
    // While another finger still holds the group, letting go of this carriage starts no slide.
    if (!currentParent->TouchItemList().empty()) return;
    const Vec3 local = currentParent->Self()->LocalPosition();
    const Vec3 moved = local - dragOriginalPosition;
    // Movement of 0.01 or less counts as standing still and stops the group.
    if (glm::length(moved) > 0.01f) {
        moveDirection = Vec3(moved.x < 0 ? -1.f : 1.f, 0, 0);
        // Distance over time, with at least 0.1 seconds assumed so a very short measurement cannot
        // inflate it. Moving 1.5 in 0.15 seconds gives 10; moving 0.05 in 0.02 seconds gives 0.5,
        // which is raised to 3.
        moveSpeed =
            std::clamp(glm::length(moved) / std::max(0.1f, Time::Now() - moveStartTime), MinSlideSpeed, MaxSlideSpeed);
        currentParent->SetSlipInfo(moveDirection, moveSpeed, local + moveDirection * moveSpeed * Time::Delta());
    } else {
        currentParent->SetSlipState(TrainStateEnum::Stop);
    }
    // Letting go close to a lowered sign replaces the slide or stop chosen above. A carriage at 12
    // with the sign at 20 is sent left at a speed of 5.
    if (CheckSignCloseState(SignBlockDistance)) {
        const float away = Self()->Position().x - railwaySign->Self()->Position().x;
        moveDirection = Vec3(away < 0 ? -1.f : 1.f, 0, 0);
        currentParent->SetSlipInfo(moveDirection, SignPushSpeed, local + moveDirection * SignPushSpeed * Time::Delta());
    }
}

// Further operations along the chain

void FairytaleRideTrain::SetPrevTrainPosition(Vec3 by) {
    // Shifts the carriages coupled along prevTrain by the negative of the argument: with 2 in x,
    // one at 10 goes to 8. This carriage stays put, and the walk ends at the first open coupling
    // or on coming round to it.
    Ref<FairytaleRideTrain> current = this;
    while (current->isConnectNextTrain && current->prevTrain && current->prevTrain != this) {
        current = current->prevTrain;
        current->Self()->SetPosition(current->Self()->Position() - by);
    }
}

void FairytaleRideTrain::StopPrevTrainDrag() {
    Ref<FairytaleRideTrain> current = this;
    while (current->isConnectNextTrain && current->prevTrain && current->prevTrain != this) {
        current = current->prevTrain;
        // Ends the drag on each carriage reached, leaving this one's own drag alone.
        current->drag2D->ForceStopDragging();
    }
}

void FairytaleRideTrain::StopNextTrainDrag() {
    Ref<FairytaleRideTrain> current = this;
    // Follows closeness instead of the coupling flag, so a carriage near enough is reached even
    // before it has joined the group.
    while (current->nextTrain && current->nextTrain != this &&
           Within(current->nextTrain->Self()->Position().x, current->Self()->Position().x)) {
        current = current->nextTrain;
        current->drag2D->ForceStopDragging();
        // Also drops the carriage from its group's holders, so it no longer counts as held in
        // later split and release checks.
        if (current->currentParent) RemoveFirst(current->currentParent->TouchItemList(), current);
    }
}
