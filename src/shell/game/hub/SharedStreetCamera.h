#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"
#include "shell/game/timing/DataStatistics.h"

class Camera;
class Renderer;
class SharedStreetPortal;
struct QZTouch;

/// The hub's camera rig: a finger drags the map, which then glides to an area; a portal draws it in and to white.
class SharedStreetCamera : public Component {
public:
    static void Describe(Type<SharedStreetCamera>& type);

    /// Game indices count from 1.
    void Initialize(int gameIndex);
    void ZoomIn(Vec2 position, Callback<> onComplete);
    /// Back to the map, free to be dragged.
    void ResetZoom();

    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPaused(bool paused) override;

private:
    Vec3 GetCameraReferencePosition(int gameIndex) const;
    void PlayIntro(int gameIndex);
    void HandleOnTouchDown(Ref<QZTouch> touch);
    void HandleOnTouchUp(Ref<QZTouch> touch);
    void FollowFinger();
    int ChooseStopPoint() const;
    void UpdatePortalLabelPosition();

    Ref<Camera> camera;
    Ref<Renderer> whiteMask;
    Ref<Object> leftBoarder, rightBoarder;
    /// From left to right.
    std::vector<Ref<Object>> cameraStopPoints;
    /// World units beyond the screen's edge, over which a label shrinks to nothing.
    float checkDistance = 10;

    std::vector<Ref<SharedStreetPortal>> portals;
    bool initialized = false;
    bool cameraEnabled = true;
    Vec3 cameraOriginalPosition{0};
    std::optional<int> fingerId;
    DataStatistics dragData{5};
    /// The rig's last step in x.
    float deltaOffset = 0;
    Tween zoomSequence;
    Tween cameraMoveTweener;
};
