/*
 * Moves the view along the street by finger, lets it glide to a stop point on release, and zooms
 * into a portal behind a white fade. Two objects move: Self() carries the drags, glides and intro,
 * while the camera's own object carries the zoom, so ResetZoom can undo a zoom without losing the
 * place on the street. cameraEnabled is off during the intro and the zoom, which holds back
 * touches, glides and label updates. Initialize must run first, as it records the camera's resting
 * position.
 */
#include "shell/game/hub/SharedStreetCamera.h"

#include "common/input/QZInput.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/hub/SharedStreetPortal.h"
#include "shell/game/services/OddmereGameSettings.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

namespace {

constexpr float CAMERA_ZOOM_DURATION = 1;
constexpr float WHITE_SCREEN_FADE_IN_DELAY = 0.4f;
constexpr float CAMERA_NORMAL_FOV = 12.3f;
constexpr float CAMERA_ZOOM_IN_FOV = 5;
/// World units: a smaller step is no swipe, and a smaller distance is none.
constexpr float CAMERA_TWEEN_TRIGGER = 0.01f;

constexpr float GlideSeconds = 0.5f;
constexpr int VisitsWithIntro = 3;
constexpr float IntroRestSeconds = 2;
constexpr float IntroMoveSeconds = 1;

float XOf(Ref<Object> object) {
    return object->Position().x;
}

} // namespace

void SharedStreetCamera::Describe(Type<SharedStreetCamera>& type) {
    type.Base<Component>()
        .Required("camera", &SharedStreetCamera::camera)
        .Required("whiteMask", &SharedStreetCamera::whiteMask)
        .Required("leftBoarder", &SharedStreetCamera::leftBoarder)
        .Required("rightBoarder", &SharedStreetCamera::rightBoarder)
        .Required("cameraStopPoints", &SharedStreetCamera::cameraStopPoints)
        .Optional("checkDistance", &SharedStreetCamera::checkDistance);
}

void SharedStreetCamera::Initialize(int gameIndex) {
    portals = Self()->Root()->GetAllInChildren<SharedStreetPortal>();
    // Must be read before ResetZoom, which writes this position back to the camera.
    cameraOriginalPosition = camera->Self()->LocalPosition();
    ResetZoom();

    OddmerePlayerPrefsHelper& preferences = OddmerePlayerPrefsHelper::Instance();
    // Counts of 0, 1 and 2 play the intro and 3 ends it; firstlyOpenShareMap skips it at any
    // count. The count is saved before the intro starts, so one that is cut short is used up too.
    if (preferences.firstlyOpenShareMap || preferences.lookPetsShareMapTimes >= VisitsWithIntro) {
        Self()->SetPosition(GetCameraReferencePosition(gameIndex));
    } else {
        preferences.SaveLookPetsShareMapTimes(preferences.lookPetsShareMapTimes + 1);
        PlayIntro(gameIndex);
    }
    QZInput::Instance()->OnTouchDown.Bind(this, &SharedStreetCamera::HandleOnTouchDown);
    QZInput::Instance()->OnTouchUp.Bind(this, &SharedStreetCamera::HandleOnTouchUp);
    // Until now OnAppPaused does nothing, because its ResetZoom would put the camera at a position
    // not yet recorded.
    initialized = true;
}

Vec3 SharedStreetCamera::GetCameraReferencePosition(int gameIndex) const {
    // The index counts from 1 and is clamped: with four points, 0 gives the first and 9 the last.
    return cameraStopPoints.at(Clamp(gameIndex - 1, 0, Count(cameraStopPoints) - 1))->Position();
}

void SharedStreetCamera::PlayIntro(int gameIndex) {
    Self()->SetPosition(GetCameraReferencePosition(1));
    cameraEnabled = false;
    OddmereGameSettings::ToggleInput(false);
    // While the loading screen is still up, switching input on is left to it.
    cameraMoveTweener = Tweens::Move(Self(), GetCameraReferencePosition(gameIndex), IntroMoveSeconds)
                            .SetDelay(IntroRestSeconds)
                            .OnComplete({this, [this] {
                                             cameraEnabled = true;
                                             LinkerGameGlobalManager::Instance()->ToggleInput(true);
                                         }});
}

void SharedStreetCamera::HandleOnTouchDown(Ref<QZTouch> touch) {
    // The first finger owns the drag until it lifts, and others are ignored.
    if (!cameraEnabled || fingerId || GrownUpScreens::AreInTheWay()) return;
    fingerId = touch->fingerId;
    // Stops a glide that is still running, which would otherwise pull against the finger.
    cameraMoveTweener.Kill();
}

void SharedStreetCamera::HandleOnTouchUp(Ref<QZTouch> touch) {
    // An empty fingerId equals no finger, so a release whose press was refused ends here as well.
    if (fingerId != touch->fingerId) return;
    fingerId.reset();
    dragData.Clear();
    if (cameraEnabled)
        cameraMoveTweener = Tweens::Move(Self(), cameraStopPoints.at(ChooseStopPoint())->Position(), GlideSeconds);
    // Cleared after ChooseStopPoint, which needs it to tell the swipe's direction.
    deltaOffset = 0;
}

// Needs the stop points ordered from left to right. With points at 0, 10 and 20 and x at 12, left
// becomes 1: a swipe to lower x picks 10, one to higher x picks 20, and without a swipe the nearer
// one, 10, wins.
int SharedStreetCamera::ChooseStopPoint() const {
    const float x = XOf(Self());
    const int last = Count(cameraStopPoints) - 1;
    if (last == 0 || x > XOf(cameraStopPoints[last])) return last;
    if (x < XOf(cameraStopPoints[0])) return 0;

    // The tolerance lets a view resting at 9.995 count as being at 10, so a swipe to the right
    // goes on to 20 and not back to 10.
    int left = 0;
    while (left + 1 < last && x >= XOf(cameraStopPoints[left + 1]) - CAMERA_TWEEN_TRIGGER) ++left;
    if (std::abs(deltaOffset) > CAMERA_TWEEN_TRIGGER) return deltaOffset < 0 ? left : left + 1;
    return x - XOf(cameraStopPoints[left]) < XOf(cameraStopPoints[left + 1]) - x ? left : left + 1;
}

void SharedStreetCamera::OnFrame() {
    if (cameraEnabled && fingerId) FollowFinger();
}

void SharedStreetCamera::OnLateFrame() {
    if (initialized && cameraEnabled) UpdatePortalLabelPosition();
}

void SharedStreetCamera::FollowFinger() {
    dragData.Append(QZInput::GetTouch(*fingerId)->deltaPosition.x / camera->PixelsPerUnit());
    // Negated so that the street follows the finger: 50 pixels to the right at 100 pixels per unit
    // move the camera 0.5 to the left. The average smooths out uneven steps.
    deltaOffset = -dragData.Average();
    // The clamp limits the position and leaves deltaOffset alone, so a swipe against a border
    // keeps its direction.
    const float x = Clamp(XOf(Self()) + deltaOffset, XOf(leftBoarder), XOf(rightBoarder));
    Self()->SetPosition(Vec2(x, Self()->Position().y));
}

void SharedStreetCamera::UpdatePortalLabelPosition() {
    const float x = XOf(Self());
    const float screenHalfWidth = camera->Size() * camera->Aspect();
    for (const Ref<SharedStreetPortal>& portal : portals) {
        const float offset = XOf(portal->Self()) - x;
        // The label sits at the screen edge on the portal's side. The second value is 1 for a
        // portal right at the edge and falls to 0 at checkDistance beyond it: with a half width of
        // 10, a checkDistance of 5 and an offset of 12, it is 1 - 2 / 5 = 0.6.
        portal->SetLabelPositionX(x + Sign(offset) * screenHalfWidth,
                                  1 - (std::abs(offset) - screenHalfWidth) / checkDistance);
    }
}

void SharedStreetCamera::ZoomIn(Vec2 position, Callback<> onComplete) {
    cameraEnabled = false;
    zoomSequence.Kill();
    cameraMoveTweener.Kill();
    // Made transparent before it is shown, so a mask left white by an earlier zoom does not flash.
    whiteMask->SetAlpha(0);
    whiteMask->SetVisible(true);
    // Move and size change take the whole second; the fade starts at 0.4 and lasts 0.6, so the
    // screen is fully white just as onComplete runs.
    zoomSequence =
        Tweens::Sequence(this)
            .Append(Tweens::Move(camera->Self(), position, CAMERA_ZOOM_DURATION))
            .Join(Tweens::Value(camera, CAMERA_NORMAL_FOV, CAMERA_ZOOM_IN_FOV, CAMERA_ZOOM_DURATION,
                                [this](float size) { camera->SetSize(size); }))
            .Insert(WHITE_SCREEN_FADE_IN_DELAY, whiteMask->FadeTo(1, CAMERA_ZOOM_DURATION - WHITE_SCREEN_FADE_IN_DELAY))
            .OnComplete(std::move(onComplete));
}

void SharedStreetCamera::ResetZoom() {
    // Comes first, as a running sequence would overwrite the size and position set below.
    zoomSequence.Kill();
    cameraEnabled = true;
    whiteMask->SetVisible(false);
    camera->SetSize(CAMERA_NORMAL_FOV);
    camera->Self()->SetLocalPosition(cameraOriginalPosition);
}

// A zoom cut off by a pause is not resumed: the return shows the normal view, and SharedStreet
// frees its portal state on the same event, so the portal can be tapped again.
void SharedStreetCamera::OnAppPaused(bool paused) {
    if (!initialized) return;
    if (paused)
        zoomSequence.Kill();
    else
        ResetZoom();
}
