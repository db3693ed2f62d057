/*
 * Eases the view after a separate target object and decides which floor it belongs to. Dragged
 * items at an edge, a finger's pan and calls such as BringIntoView shift the target, and OnFrame
 * moves the view towards it. The state rules who may act: pans and dragged items count only in
 * Idle, MovingToFloorLevel lasts until the view is nearly at the new floor, and Locked stops the
 * view. The limits derive from the current floor and the size of the view, so they are worked out
 * again when either changes. Initialize must run first, as it creates the target and picks a
 * floor.
 */
#include "core/camera/CameraController.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "content/characters/Animal.h"
#include "core/areas/travel/ActionAreaChangeFloor.h"
#include "core/camera/CameraFloorLevel.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/physics/Physics.h"

namespace {

using Direction = CameraControllerDirection;

/// Seconds for which a character is held at the top or bottom edge before the floor changes.
constexpr float FLOOR_LEVEL_TRIGGER_TIME = 1;
// Fractions of a floor's height.
constexpr float FLOOR_LEVEL_MIN_DISTANCE_TO_MOVE = 0.2f;
constexpr float FLOOR_LEVEL_COMPLETE_MOVE_DISTANCE = 0.05f;
/// The part of the view along each edge in which a dragged item counts as being at it.
constexpr float EdgeBand = 0.2f;
/// World units in a frame with the item on the very edge.
constexpr float EdgePull = 1;
constexpr float LoweredY = -3.8f;

/// Whether stairs there would take a character let go on them to the next floor that way. Then they change floor,
/// and the view waits for them: stairs down often lie along the bottom of the screen.
bool OverStairs(Vec2 position, bool up) {
    return std::ranges::any_of(Physics::AtPoint(position, LayerMask::All()), [up](Ref<Collider> collider) {
        const auto stairs = collider->Get<ActionAreaChangeFloor>();
        return stairs && stairs->LeadsUp() == up;
    });
}

// The sides are tested before bottom and top, so a corner counts as a side: (0.1, 0.9) is Left and
// never leads to a change of floor.
Direction EdgeAt(Vec2 viewport) {
    if (viewport.x < EdgeBand) return Direction::Left;
    if (viewport.x > 1 - EdgeBand) return Direction::Right;
    if (viewport.y < EdgeBand) return Direction::Down;
    return viewport.y > 1 - EdgeBand ? Direction::Up : Direction::None;
}

} // namespace

void CameraController::Describe(Type<CameraController>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Core.CameraSaveData")
        .Saved("Position", &CameraController::savedPosition)
        .Saved("FloorIndex", &CameraController::savedFloorIndex)
        .Required("mainCamera", &CameraController::mainCamera)
        .Required("floorLevelContainer", &CameraController::floorLevelContainer)
        .Optional("currentFloorLevel", &CameraController::currentFloorLevel)
        .Optional("onlyMoveAlongAxes", &CameraController::onlyMoveAlongAxes)
        .Optional("CameraLerp", &CameraController::CameraLerp)
        .Optional("CameraMaxSpeed", &CameraController::CameraMaxSpeed)
        .Optional("RollOutSpeed", &CameraController::RollOutSpeed)
        .Optional("saveCameraPosition", &CameraController::saveCameraPosition)
        .Action("LockCameraMovement", &CameraController::LockCameraMovement)
        .Action("UnlockCameraMovement", &CameraController::UnlockCameraMovement)
        .Action("MoveToNextFloorLevel", &CameraController::MoveToNextFloorLevel)
        .Action("MoveToPreviousFloorLevel", &CameraController::MoveToPreviousFloorLevel)
        .Raises("OnMoveToFloorFInish", &CameraController::OnMoveToFloorFInish);
}

void CameraController::Initialize() {
    SaveableObjectStatic::Initialize();
    floorLevelContainer->Initialize();
    SetCameraPosition(Self()->Position(), currentFloorLevel
                                              ? std::optional(floorLevelContainer->GetFloorIndex(currentFloorLevel))
                                              : std::nullopt);
    // Later runs place the view again but leave the handlers as they were added the first time.
    if (std::exchange(initialized, true)) return;

    const Ref<QZInput> input = QZInput::Instance();
    input->OnTouchDown.Add(this, &CameraController::HandleTouchDown);
    input->OnTouching.Add(this, &CameraController::HandleTouching);
    input->OnTouchUp.Add(this, &CameraController::HandleTouchUp);
    Screen::OnResized().Add(this, &CameraController::HandleResize);
}

std::shared_ptr<SaveData> CameraController::GetSaveData() {
    // The target is saved, not the view, which may still be on its way there. During a change of
    // floor the index is still that of the floor being left.
    savedPosition = saveCameraPosition ? cameraTarget->Position() : Vec3(0);
    savedFloorIndex = saveCameraPosition ? floorLevelContainer->GetFloorIndex(currentFloorLevel) : 0;
    return SaveableObjectStatic::GetSaveData();
}

void CameraController::ApplySaveData(std::shared_ptr<SaveData> data) {
    SaveableObjectStatic::ApplySaveData(std::move(data));
    if (!saveCameraPosition) return;
    // An unknown floor is only logged, since SetCameraPosition then takes the one nearest to the
    // position.
    if (!floorLevelContainer->TryGetFloor(savedFloorIndex))
        Log::Error("CameraController: there is no floor {}.", savedFloorIndex);
    SetCameraPosition(std::isfinite(savedPosition.x) ? Vec2(savedPosition) : Vec2(0), savedFloorIndex);
}

// Placing

void CameraController::SetCameraPosition(Vec2 position, std::optional<int> floorIndex) {
    // The height in `position` matters only for finding the nearest floor when the index is
    // missing or unknown; the view takes its height from the floor itself. The container must hold
    // at least one floor.
    Ref<CameraFloorLevel> floor = floorIndex ? floorLevelContainer->TryGetFloor(*floorIndex) : nullptr;
    if (!floor) floor = floorLevelContainer->TryGetFloor(floorLevelContainer->GetNearestLevelIndex(position));
    if (currentFloorLevel && currentFloorLevel != floor) currentFloorLevel->ToggleEdgeLinkers(false);
    currentFloorLevel = floor;

    // The order counts: the target copies this position, its limits need the current floor set
    // above, and the alignment then clamps both target and view to those limits.
    Self()->SetPosition(Vec3(position.x, floor->Self()->Position().y, 0));
    InitializeCameraTarget();
    AlignCameraImmediately();
    floor->ToggleEdgeLinkers(true);
}

void CameraController::InitializeCameraTarget() {
    if (!cameraTarget) {
        cameraTarget = Object::Create("CameraTarget");
        cameraTarget->MoveToScene(Self()->GetScene());
    }
    cameraTarget->SetPosition(Self()->Position());
    CalculateCameraTargetPositionMinMax();
}

void CameraController::AlignCameraImmediately() {
    // A step of zero moves nothing by itself but pulls the target back inside the limits.
    MoveTargetBy(Vec2(0));
    Self()->SetPosition(cameraTarget->Position());
}

void CameraController::HandleResize() {
    CalculateCameraTargetPositionMinMax();
    // During a change of floor the view is left to ease on, as aligning it would make it jump.
    if (state != CameraControllerState::MovingToFloorLevel) AlignCameraImmediately();
}

// The target may travel as far as the neighbouring floors, so that a swipe shows them before the release decides.
void CameraController::CalculateCameraTargetPositionMinMax() {
    const auto placeOf = [this](Ref<CameraFloorLevel> floor) {
        return Vec2((floor ? floor : currentFloorLevel)->Self()->Position());
    };
    const Ref<BoxCollider> extent = currentFloorLevel->FloorCollider();
    // Half the floor less half the view is how far the middle may stray. A floor 30 wide under a
    // view 20 wide gives 15 - 10 = 5 each way; a view wider than the floor gives 0.
    const Vec2 slack = glm::max(extent->Size() / 2.f - mainCamera->WorldRect().Extents(), Vec2(0));
    // Where there is no neighbour the current floor stands in, which closes that side. The
    // previous floor must not lie above the next, or the lower limit would pass the upper.
    limits = {placeOf(GetPreviousFloorLevel()) + extent->Offset() - slack,
              placeOf(GetNextFloorLevel()) + extent->Offset() + slack};
}

void CameraController::MoveTargetBy(Vec2 step) {
    const Vec2 wanted = Vec2(cameraTarget->Position()) + step;
    cameraTarget->SetPosition(
        Vec2(Clamp(wanted.x, limits.min.x, limits.max.x), Clamp(wanted.y, limits.min.y, limits.max.y)));
}

// Measured at the target, so it runs ahead of the view while that is still easing.
float CameraController::GetCameraCurrentPercent() const {
    return InverseLerp(limits.min.x, limits.max.x, cameraTarget->Position().x);
}

Vec2 CameraController::WorldToClosestFloorportPoint(Vec2 worldPosition) const {
    return floorLevelContainer->WorldToClosestFloorportPoint(worldPosition);
}

// Takes hold only from Idle, so a lock asked for during a change of floor is dropped. Likewise,
// unlocking cannot cut such a change short.
void CameraController::LockCameraMovement() {
    if (state == CameraControllerState::Idle) state = CameraControllerState::Locked;
}

void CameraController::UnlockCameraMovement() {
    if (state == CameraControllerState::Locked) state = CameraControllerState::Idle;
}

// Tweens only the camera's local height, leaving the target and its limits alone.
void CameraController::CameraDownOrUp(bool isDown, float durationTime, Callback<> onComplete) {
    Tweens::Move(mainCamera->Self(), Axis::Y, isDown ? LoweredY : 0, durationTime, Space::Local)
        .OnComplete(std::move(onComplete));
}

void CameraController::OnFrame() {
    if (!initialized || state == CameraControllerState::Locked) return;
    if (state == CameraControllerState::Idle) UpdateDynamicTargets();
    // Whatever set the target, the view shows nothing beyond the ends of the world.
    if (state == CameraControllerState::Idle) MoveTargetBy(Vec2(0));
    MoveCamera();
    // Checked after the move, so that it judges by where the view is in this frame.
    if (state == CameraControllerState::MovingToFloorLevel) TryToCompleteMoveToFloorLevel();
}

void CameraController::MoveCamera() {
    const Vec3 position = Self()->Position();
    // The view covers a share of the gap, but at most CameraMaxSpeed units a frame. With a gap of
    // 10, a share of 0.1 and a limit of 0.5 it wants to go 1 and goes 0.5.
    const Vec3 next =
        MoveTowards(position, Lerp(position, cameraTarget->Position(), Time::Delta() * CameraLerp), CameraMaxSpeed);
    // At rest, leave the poses of all that rides on the camera as they are.
    if (next != position) Self()->SetPosition(next);
}

// Following dragged items

void CameraController::AddDynamicTarget(Ref<ItemDraggable> target) {
    if (std::ranges::find(navigationItems, target, &CameraControllerNavigationItem::item) == navigationItems.end())
        navigationItems.push_back({target});
}

void CameraController::RemoveDynamicTarget(Ref<ItemDraggable> target) {
    std::erase_if(navigationItems, [&](const auto& entry) { return entry.item == target; });
}

// The item that reached an edge last leads, and only the leader moves the view. If one item is
// held at the left and another then comes to the right, the second leads; once it leaves the edge,
// the first takes over again.
void CameraController::UpdateDynamicTargets() {
    std::erase_if(navigationItems,
                  [](const auto& entry) { return !entry.item || !entry.item->Self()->IsActiveInScene(); });
    for (auto entry = navigationItems.begin(); entry != navigationItems.end(); ++entry) {
        entry->viewportPosition = mainCamera->WorldToViewport(Vec2(entry->item->Self()->Position()));
        const Direction edge = EdgeAt(entry->viewportPosition);
        // Stores the new edge and compares it with the old one. An item that stays at its edge
        // keeps both its time and its place in the list.
        if (std::exchange(entry->direction, edge) == edge) continue;
        entry->time = 0;
        // Brings the entry to the front and shifts those before it back by one. The iterator then
        // stands on an entry already seen, so the loop skips none. The time is reset first because
        // `entry` refers to another item afterwards.
        std::rotate(navigationItems.begin(), entry, entry + 1);
    }

    const auto leader =
        std::ranges::find_if(navigationItems, [](const auto& entry) { return entry.direction != Direction::None; });
    if (leader == navigationItems.end()) return;
    const float fromMiddle = leader->viewportPosition.x - 0.5f;
    // Zero outside the side bands and 1 at the very edge. At x = 0.9 it is (0.4 - 0.3) / 0.2 =
    // 0.5, half the full pull to the right. An item at the top in the middle of the screen gives
    // 0, so the view does not drift sideways.
    const float intoBand = std::max(std::abs(fromMiddle) - (0.5f - EdgeBand), 0.f) / EdgeBand;
    MoveTargetBy({Sign(fromMiddle) * intoBand * EdgePull, 0});

    leader->time += Time::Delta();
    // Items other than animals pull the view sideways but never change the floor.
    if (leader->time <= FLOOR_LEVEL_TRIGGER_TIME || !leader->item.Is<Animal>()) return;
    // Starts the wait afresh even if no change follows, so an animal held at the edge gets another
    // try after a further second.
    leader->time = 0;
    const bool up = leader->direction == Direction::Up;
    if (HasFlag(Direction::Vertical, leader->direction) && !OverStairs(Vec2(leader->item->Self()->Position()), up))
        MoveToFloorLevel(up);
}

// Ends the easing by bringing the target back to the view. The view is then set again because the
// limits may have shifted the target.
void CameraController::HoldStill() {
    cameraTarget->SetPosition(Self()->Position());
    MoveTargetBy(Vec2(0));
    Self()->SetPosition(cameraTarget->Position());
}

void CameraController::BringIntoView(Vec2 point) {
    // Far enough inside that a finger can take what lands there.
    constexpr float Inside = 0.7f;
    if (state == CameraControllerState::Locked) return;
    const Vec2 aim(cameraTarget->Position());
    // With half a view of 10 the reach is 7. For a target at 0 and a point at 12, the target moves
    // to 5, just enough to leave the point 7 from the middle. The distance is taken from the
    // target because that is where the view will come to rest.
    const float reach = mainCamera->WorldRect().Extents().x * Inside;
    const float off = point.x - aim.x;
    if (std::abs(off) <= reach) return;
    cameraTarget->SetPosition(Vec2(point.x - Sign(off) * reach, aim.y));
    // While the view changes floor it keeps to the new floor's ends once there.
    if (state == CameraControllerState::Idle) MoveTargetBy(Vec2(0));
}

// Changing floor

Ref<CameraFloorLevel> CameraController::GetNextFloorLevel() const {
    return floorLevelContainer->GetFloorLevelNeighbour(currentFloorLevel, true);
}

Ref<CameraFloorLevel> CameraController::GetPreviousFloorLevel() const {
    return floorLevelContainer->GetFloorLevelNeighbour(currentFloorLevel, false);
}

void CameraController::MoveToFloorLevel(bool next) {
    // Raised before the checks, so listeners also hear of attempts that come to nothing.
    OnTryingToMoveCameraFloor.Raise();
    const Ref<CameraFloorLevel> floor = next ? GetNextFloorLevel() : GetPreviousFloorLevel();
    if (state != CameraControllerState::Idle || !floor) return;
    // The current floor stays the old one until the view is nearly there;
    // TryToCompleteMoveToFloorLevel makes the switch.
    targetFloorLevel = floor;
    state = CameraControllerState::MovingToFloorLevel;
    currentFloorLevel->ToggleEdgeLinkers(false);
    // A finger still down must not go on to pan the new floor or decide about it when it is
    // lifted.
    pan.reset();
    AimAtHeightOf(floor);
}

void CameraController::AimAtHeightOf(Ref<CameraFloorLevel> floor) {
    cameraTarget->SetPosition(Vec2(cameraTarget->Position().x, floor->Self()->Position().y));
}

void CameraController::TryToCompleteMoveToFloorLevel() {
    const float left = std::abs(targetFloorLevel->Self()->Position().y - Self()->Position().y);
    // For a floor 10 high the change is complete once less than 0.5 is left; the rest is eased in
    // Idle.
    if (left / targetFloorLevel->FloorCollider()->Size().y >= FLOOR_LEVEL_COMPLETE_MOVE_DISTANCE) return;
    currentFloorLevel = targetFloorLevel;
    // The limits are read from the current floor, so it has to be switched first. The clamp then
    // brings in a target that BringIntoView may have set beyond the ends of the new floor.
    CalculateCameraTargetPositionMinMax();
    MoveTargetBy(Vec2(0));
    state = CameraControllerState::Idle;
    currentFloorLevel->ToggleEdgeLinkers(true);
    // Raised last, when the state is Idle again and a listener can already ask for another change.
    OnMoveToFloorFInish.Raise(floorLevelContainer->GetFloorIndex(currentFloorLevel));
}

void CameraController::TryMoveCameraVertically() {
    // How far the pan has pulled the target off its floor, as a part of the floor's height. On a
    // floor 10 high, 2.5 up gives 0.25 and asks for the next floor, while 1 gives 0.1 and falls
    // back.
    const float rise = (cameraTarget->Position().y - currentFloorLevel->Self()->Position().y) /
                       currentFloorLevel->FloorCollider()->Size().y;
    if (std::abs(rise) >= FLOOR_LEVEL_MIN_DISTANCE_TO_MOVE) MoveToFloorLevel(rise > 0);
    // Also brings the target back when the pull was long enough but no floor lies that way.
    if (state != CameraControllerState::MovingToFloorLevel) AimAtHeightOf(currentFloorLevel);
}

// Panning

bool CameraController::OnItem(Vec2 screenPosition) const {
    // The overlay buttons have a camera of their own, so only the raycaster knows where they are.
    const std::optional<QZRaycastHit> hit = QZRaycaster::Cast(screenPosition);
    if (hit && hit->raycastReceiver->Get<ICameraBlocker>()) return true;
    return std::ranges::any_of(Physics::AtPoint(mainCamera->ScreenToWorld(screenPosition), LayerMask::All()),
                               [](Ref<Collider> collider) { return bool(collider->Get<ICameraBlocker>()); });
}

// The first finger to land on free ground owns the pan; others are ignored until it ends.
void CameraController::HandleTouchDown(Ref<QZTouch> touch) {
    if (!pan && !touch->isOverUI && !OnItem(touch->touchPosition))
        pan = Pan{.fingerId = touch->fingerId, .start = touch->touchPosition, .last = touch->touchPosition};
}

void CameraController::HandleTouching(Ref<QZTouch> touch) {
    if (state != CameraControllerState::Idle || !pan || pan->fingerId != touch->fingerId) return;
    // A finger that holds still has stopped the view: lifting it then rolls nothing on.
    if (touch->touchPhase == TouchPhase::Stationary) pan->step = Vec2(0);
    if (touch->touchPhase != TouchPhase::Moved) return;
    const Vec2 position = touch->touchPosition;
    // Old point less new, so the target goes against the finger and the scene seems to stick to
    // it. Both are converted with the camera as it stands now, so the view's own motion does not
    // count as a drag.
    pan->step = mainCamera->ScreenToWorld(pan->last) - mainCamera->ScreenToWorld(position);
    pan->distance += glm::distance(pan->last, position);
    pan->last = position;

    // The axis is chosen once, when the path covered is long enough, by the direction from the
    // start to here. Later turns of the finger do not change it.
    if (!pan->isAxisChosen && CameraControllerTouchCalculator::AssertMinTouchDistance(pan->distance)) {
        pan->isAxisChosen = true;
        pan->isVertical =
            HasFlag(Direction::Vertical, CameraControllerTouchCalculator::GetTouchDirection(pan->start, position));
    }
    if (onlyMoveAlongAxes) pan->step *= pan->isVertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 before = cameraTarget->Position();
    MoveTargetBy(pan->step);
    // Once the view goes along, the finger stays on what it landed on: lifting it there is the end of a pan.
    if (pan->isAxisChosen && Vec2(cameraTarget->Position()) != before) touch->hasPanned = true;
}

void CameraController::HandleTouchUp(Ref<QZTouch> touch) {
    if (!pan || pan->fingerId != touch->fingerId) return;
    // Taken out before anything else, so the pan is over whichever way the release is handled.
    const Pan ended = *std::exchange(pan, std::nullopt);
    if (onlyMoveAlongAxes && ended.isVertical)
        TryMoveCameraVertically();
    else
        MoveTargetBy(ended.step * RollOutSpeed);
}
