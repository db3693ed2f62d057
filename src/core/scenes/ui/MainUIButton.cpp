/*
 * Moves a button in and out of the screen and turns touches or the Escape key into a confirmation.
 * Toggle sets whether the button belongs on screen, and Place works out the matching local
 * position from data. A press passes CanPress first; then it either starts the first of two steps
 * or confirms at once, depending on oneTap and the animator's state. The button and its optional
 * shadow are animated together.
 */
#include "core/scenes/ui/MainUIButton.h"

#include "common/input/QZRaycastReceiver.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/animation/UITransformAnimator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "shell/framework/QZBase.h"
#include "shell/game/family/LinkPopOut.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace {

// Together with the slide this brings a button to rest 2 seconds after Toggle(true).
constexpr float SlideDelaySeconds = 1;
constexpr float SlideSeconds = 1;

} // namespace

void MainUIButton::Describe(Type<MainUIButton>& type) {
    type.Base<Component>()
        .Required("button", &MainUIButton::button)
        .Derived("shadow", &MainUIButton::shadow)
        .Required("soundPlayer", &MainUIButton::soundPlayer)
        .Optional("soundNamePress", &MainUIButton::soundNamePress)
        .Optional("soundNameConfirm", &MainUIButton::soundNameConfirm)
        .Optional("camera", &MainUIButton::camera)
        .Optional("moveType", &MainUIButton::moveType)
        .Optional("moveInPoint", &MainUIButton::moveInPoint)
        .Optional("moveOutPoint", &MainUIButton::moveOutPoint)
        .Optional("inset", &MainUIButton::inset)
        .Optional("oneTap", &MainUIButton::oneTap)
        .Optional("confirmRotate", &MainUIButton::confirmRotate)
        .Optional("answerBackButton", &MainUIButton::answerBackButton)
        .Raises("OnButtonConfirmed", &MainUIButton::OnButtonConfirmed);
}

void MainUIButton::Initialize() {
    Get<QZRaycastReceiver>()->OnTouch.Bind(this, &MainUIButton::OnButtonPressed);
    // Places tied to the camera's view shift when the screen changes size, so the position is
    // worked out anew.
    Screen::OnResized().Bind(this, &MainUIButton::JumpToPlace);
    Toggle(false);
}

Vec3 MainUIButton::Place(Vec3 point) const {
    if (moveType == CheckPositionType::LocalPosition) return point;
    // The inset is added in world units after the conversion: a view point that falls on (8, -5)
    // with an inset of (-2, 1) becomes (6, -4). The button's own z is kept, and the result is
    // turned into the parent's space because callers set local positions.
    const Vec3 world(camera->ViewportToWorld(Vec2(point)) + inset, Self()->Position().z);
    return Self()->Parent() ? Self()->Parent()->WorldToLocal(world) : world;
}

void MainUIButton::JumpToPlace() {
    // A slide still running would overwrite the new position. A resize during the slide therefore
    // ends it, and the button stands at its goal at once.
    moveTween.Kill();
    Self()->SetLocalPosition(Place(inScreen ? moveInPoint : moveOutPoint));
}

void MainUIButton::Toggle(bool enabled) {
    // Set before the move, since JumpToPlace picks its goal by it. CanPress reads it too, so a
    // button accepts presses while it is still waiting or sliding in.
    inScreen = enabled;
    moveTween.Kill();
    // Only showing is animated; hiding jumps straight to the outer place.
    if (enabled)
        moveTween = Tweens::Move(Self(), Place(moveInPoint), SlideSeconds, Space::Local)
                        .SetEase(Ease::OutBack)
                        .SetDelay(SlideDelaySeconds);
    else
        JumpToPlace();
}

void MainUIButton::Reset() {
    ForBothAnimators(&UITransformAnimator::TryKillSequence);
    ForBothAnimators(&UITransformAnimator::Reset);
}

void MainUIButton::ForBothAnimators(void (UITransformAnimator::*animate)()) {
    (*button.*animate)();
    if (shadow) (*shadow.*animate)();
}

bool MainUIButton::IsPressedOnce() const {
    return button->IsPressedOnce();
}

bool MainUIButton::IsConfirmed() const {
    return button->IsConfirmed();
}

bool MainUIButton::CanPress() const {
    // Presses are refused while a load, popup or other overlay has the screen. The IsConfirmed
    // check also keeps a confirmed button from confirming again.
    return inScreen && !IsConfirmed() && !OddmereLoader::IsLoading() && !QZBase::IsOnScreen() &&
           !QZParentsLockManager::IsActiveAndVisible() && !QZGenericPopupManager::IsShowing() && !LinkPopOut::IsOn();
}

void MainUIButton::OnFrame() {
    // Escape takes the same path as a touch, so a hidden button ignores it and a button without
    // oneTap needs two presses.
    if (answerBackButton && Input::WasPressed(Key::Escape)) OnButtonPressed();
}

void MainUIButton::OnButtonPressed() {
    if (!CanPress()) return;
    // Without oneTap the first press just plays a sound and rotates the button. The step is
    // remembered by the animator, not here, so the next press goes on to confirm once
    // IsPressedOnce answers true.
    if (!oneTap && !IsPressedOnce()) {
        soundPlayer->Play(soundNamePress);
        ForBothAnimators(&UITransformAnimator::RotateButton);
        return;
    }
    soundPlayer->Play(soundNameConfirm);
    if (confirmRotate) ForBothAnimators(&UITransformAnimator::RotateButtonConfirm);
    ConfirmButton();
}
