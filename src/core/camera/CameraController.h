#pragma once

#include "core/camera/CameraControllerTouchCalculator.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class Camera;
class CameraFloorLevel;
class CameraFloorLevelContainer;
struct QZTouch;

/// The camera of a location. It eases towards a target that a finger on empty space pans, and that an item
/// dragged to the screen's edge pulls along; a vertical swipe changes floor.
class CameraController : public SaveableObjectStatic {
public:
    static void Describe(Type<CameraController>& type);

    CameraController() { saveCustomData = true; }

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void OnFrame() override;

    Ref<Camera> MainCamera() const { return mainCamera; }
    Ref<CameraFloorLevel> CurrentFloorLevel() const { return currentFloorLevel; }
    Ref<CameraFloorLevelContainer> FloorLevelContainer() const { return floorLevelContainer; }
    Ref<Object> GetCameraTarget() const { return cameraTarget; }
    /// From 0 at the left limit to 1 at the right one.
    float GetCameraCurrentPercent() const;
    Vec2 WorldToClosestFloorportPoint(Vec2 worldPosition) const;
    /// Whether a touch there lands on something that keeps it from panning.
    bool OnItem(Vec2 screenPosition) const;

    /// Jumps there. Without a valid index the floor is the one nearest in height.
    void SetCameraPosition(Vec2 position, std::optional<int> floorIndex = std::nullopt);
    void AlignCameraImmediately();
    void LockCameraMovement();
    void UnlockCameraMovement();
    /// Lowers the view to make room for the dock, or raises it again.
    void CameraDownOrUp(bool isDown, float durationTime, Callback<> onComplete = {});

    void AddDynamicTarget(Ref<ItemDraggable> target);
    void RemoveDynamicTarget(Ref<ItemDraggable> target);
    /// Stops the view where it is now, as a finger that stops a glide.
    void HoldStill();

    /// Turns the view sideways, as little as it takes, so that it shows `point` well inside its sides; a point that
    /// it shows already leaves it where it is.
    void BringIntoView(Vec2 point);

    void MoveToNextFloorLevel() { MoveToFloorLevel(true); }
    void MoveToPreviousFloorLevel() { MoveToFloorLevel(false); }
    /// The floor above; empty at the top.
    Ref<CameraFloorLevel> GetNextFloorLevel() const;
    /// The floor below; empty at the bottom.
    Ref<CameraFloorLevel> GetPreviousFloorLevel() const;

    /// At every request to change floor, granted or not.
    Event<> OnTryingToMoveCameraFloor;
    /// With the index of the floor that was reached.
    Event<int> OnMoveToFloorFInish;

private:
    enum class CameraControllerState { Idle, MovingToFloorLevel, Locked };

    /// A dragged item, and the edge of the screen that it is at.
    struct CameraControllerNavigationItem {
        Ref<ItemDraggable> item;
        CameraControllerDirection direction = CameraControllerDirection::None;
        float time = 0;
        Vec2 viewportPosition{0};
    };

    /// The touch that pans. Positions are pixels.
    struct Pan {
        int fingerId = 0;
        Vec2 start{0};
        Vec2 last{0};
        float distance = 0;
        bool isAxisChosen = false;
        bool isVertical = false;
        /// The last move, in world units.
        Vec2 step{0};
    };

    void InitializeCameraTarget();
    void CalculateCameraTargetPositionMinMax();
    void MoveTargetBy(Vec2 step);
    void AimAtHeightOf(Ref<CameraFloorLevel> floor);
    void MoveCamera();
    void HandleResize();
    void UpdateDynamicTargets();
    void MoveToFloorLevel(bool next);
    void TryToCompleteMoveToFloorLevel();
    void TryMoveCameraVertically();
    void HandleTouchDown(Ref<QZTouch> touch);
    void HandleTouching(Ref<QZTouch> touch);
    void HandleTouchUp(Ref<QZTouch> touch);

    Ref<Camera> mainCamera;
    Ref<CameraFloorLevelContainer> floorLevelContainer;
    Ref<CameraFloorLevel> currentFloorLevel;
    bool onlyMoveAlongAxes = true;
    float CameraLerp = 9;
    /// World units in one frame.
    float CameraMaxSpeed = 12;
    float RollOutSpeed = 10;
    bool saveCameraPosition = true;
    /// Where the camera was when it was saved last, and on which floor.
    Vec3 savedPosition{0};
    int savedFloorIndex = 0;

    Ref<Object> cameraTarget;
    Ref<CameraFloorLevel> targetFloorLevel;
    Rect limits;
    /// The one that reached an edge last comes first.
    std::vector<CameraControllerNavigationItem> navigationItems;
    std::optional<Pan> pan;
    CameraControllerState state = CameraControllerState::Idle;
    bool initialized = false;
};
