/*
 * Runs a gate from its opening to one outcome. Show stores the caller's callbacks, plays the
 * spoken hint and grows the panel; Close and ForceClose then compete for isClosing, and the first
 * to set it leads to DoCloseActions, which stops the hint and calls back. isInteractable holds off
 * the close and back buttons during animations, and the unlocks here check isClosing first so that
 * an ending gate stays locked.
 */
#include "services/guard/gate/QZParentsLockBase.h"

#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "shell/localisation/QZBaseSFXPlayer.h"

namespace {

struct GuidanceState {
    int currentSoundID = QZBaseSFXPlayer::EmptySoundID;
};

constinit PerRun<GuidanceState> guidance;

} // namespace

namespace QZBaseParentalGuidance {

void PlayGuidanceRequiredSFX(bool ignoreGameSFXState) {
    guidance->currentSoundID =
        QZBaseSFXPlayer::Instance()->PlayLocalizedSFX(ParentalGuidanceResourcesSFXFolderName, ignoreGameSFXState);
}

void StopGuidanceRequiredSFX() {
    const Ref<QZBaseSFXPlayer> player = ExistingSingleton<QZBaseSFXPlayer>();
    // The player may be gone, or may have moved on to another sound, which must not be cut off.
    if (!player || player->CurrentSoundID() != guidance->currentSoundID) return;
    player->StopCurrentSFX();
    guidance->currentSoundID = QZBaseSFXPlayer::EmptySoundID;
}

int CurrentSoundID() {
    return guidance->currentSoundID;
}

} // namespace QZBaseParentalGuidance

void QZParentsLockKey::Describe(Type<QZParentsLockKey>& type) {
    type.Base<Component>()
        .Optional("number", &QZParentsLockKey::number)
        .Derived("targetGraphic", &QZParentsLockKey::targetGraphic)
        .Derived("button", &QZParentsLockKey::button);
}

void QZParentsLockKey::OnCreated() {
    button->OnClick.Add(this, [this] { OnKeyPressed.Raise(this); });
}

void QZParentsLockBase::Describe(Type<QZParentsLockBase>& type) {
    type.Base<Component>()
        .Optional("scaleAnimationTarget", &QZParentsLockBase::scaleAnimationTarget)
        .Required("failedAnimationTarget", &QZParentsLockBase::failedAnimationTarget)
        .Optional("closeButton", &QZParentsLockBase::closeButton)
        .Optional("controls", &QZParentsLockBase::controls)
        .Optional("closeDelayDuration", &QZParentsLockBase::closeDelayDuration)
        .Optional("closeDuration", &QZParentsLockBase::closeDuration)
        .Action("OnCloseButtonPressed", &QZParentsLockBase::OnCloseButtonPressed);
}

void QZParentsLockBase::Initialize() {
    // The flag keeps a second Show from adding the click handler twice.
    if (std::exchange(isInitialized, true)) return;
    HandleOnInitialize();
    isUnlocked = false;
    if (closeButton) closeButton->OnClick.Add(this, &QZParentsLockBase::OnCloseButtonPressed);
}

void QZParentsLockBase::Show(StatusCallback outcome, Callback<> close, ShowData data) {
    // Comes first because HandleOnInitialize is where a subclass can create analyticsHelper, which
    // the last step uses.
    Initialize();
    Self()->SetActive(true);
    OnParentsLockOpen.Raise();
    outcomeCallback = std::move(outcome);
    onClose = std::move(close);
    showData = std::move(data);
    PlayGuidanceRequiredSFX();
    HandleOnShow();
    if (analyticsHelper) analyticsHelper->TriggerAnalyticsShowEvent();
}

void QZParentsLockBase::PlayGuidanceRequiredSFX() {
    QZBaseParentalGuidance::PlayGuidanceRequiredSFX(false);
}

void QZParentsLockBase::HandleOnShow() {
    if (!scaleAnimationTarget) return;
    // Locked until the panel has its full size. Without a scale target the method has already
    // returned, and the gate can be used at once.
    SetInteractable(false);
    scaleAnimationTarget->Self()->SetActive(true);
    scaleAnimationTarget->Self()->SetLocalScale(Vec3(0));
    scaleTween = Tweens::Scale(scaleAnimationTarget->Self(), 1, ScaleInDuration)
                     .SetEase(Ease::OutBack)
                     .SetOwner(this)
                     .OnComplete({this, [this] {
                                      OnParentsLockPanelScaleFinished.Raise();
                                      // Close(true) and ForceClose leave this tween running, so it
                                      // can finish on a gate that is already ending.
                                      if (!isClosing) SetInteractable(true);
                                  }});
}

void QZParentsLockBase::SetInteractable(bool on) {
    isInteractable = on;
    if (controls) controls->interactable = on;
}

void QZParentsLockBase::Close(bool unlocked) {
    // The first ending wins: a later Close returns here, and a later ForceClose at its own check
    // of the same flag.
    if (std::exchange(isClosing, true)) return;
    SetInteractable(false);
    // A pass stays on screen for closeDelayDuration before the caller hears of it; a failure
    // shrinks the panel first, if there is one to scale.
    if (unlocked) {
        closeOnSuccessRoutine.Cancel();
        closeOnSuccessRoutine = StartRoutine(CloseOnSuccess());
        return;
    }
    const auto fail = [this] {
        if (analyticsHelper) analyticsHelper->TriggerAnalyticsFailedEvent();
        DoCloseActions(false);
    };
    if (!scaleAnimationTarget) return fail();
    // The growth may still be running and would fight the shrinking over the same scale.
    scaleTween.Kill();
    scaleTween = Tweens::Scale(scaleAnimationTarget->Self(), 0, closeDuration)
                     .SetEase(Ease::InBack)
                     .SetOwner(this)
                     .OnComplete({this, fail});
}

Routine QZParentsLockBase::CloseOnSuccess() {
    co_await Seconds{closeDelayDuration};
    if (analyticsHelper) analyticsHelper->TriggerAnalyticsPassEvent();
    DoCloseActions(true);
}

// Unlike Close(false), this reports a close event instead of a fail event and waits for no
// animation.
void QZParentsLockBase::ForceClose() {
    if (std::exchange(isClosing, true)) return;
    SetInteractable(false);
    if (analyticsHelper) analyticsHelper->TriggerAnalyticsCloseEvent();
    DoCloseActions(false);
}

void QZParentsLockBase::DoCloseActions(bool unlocked) {
    QZBaseParentalGuidance::StopGuidanceRequiredSFX();
    // Set before the callbacks, since OnDestroyed reports it if one of them destroys the gate.
    isUnlocked = unlocked;
    const QZParentsLockStatus status{showData.AccessPoint, showData.ParentLockType, unlocked};
    // Taken out first: an outcome is given once.
    if (const StatusCallback callback = std::exchange(outcomeCallback, {})) callback(status);
    if (const Callback<> close = std::exchange(onClose, {})) close();
}

void QZParentsLockBase::OnCloseButtonPressed() {
    if (isInteractable) ForceClose();
}

void QZParentsLockBase::HandleOnPressAndroidBackButton() {
    if (isInteractable) ForceClose();
}

void QZParentsLockBase::DoFailedAnimation(Callback<> onCompleted) {
    SetInteractable(false);
    shakeRoutine.Cancel();
    shakeRoutine = StartRoutine(Shake(std::move(onCompleted)));
}

// Swings sideways around the start position: 20.5 units to one side, four times 41 to the other
// and back across, then home. With the pause before it that takes 0.2 + 10 * 0.095 = 1.15 seconds.
Routine QZParentsLockBase::Shake(Callback<> onCompleted) {
    const Vec2 start = failedAnimationTarget->AnchoredPosition();
    const Vec2 offset(ShakeOffset, 0);
    co_await Seconds{DelayBeforeShakeDuration};
    failedAnimationTarget->MoveTo(start - offset / 2.f, ShakeDuration / 2).SetEase(Ease::OutSine);
    co_await Seconds{ShakeDuration};
    for (int swing = 0; swing < 4; ++swing) {
        failedAnimationTarget->MoveTo(start + offset, ShakeDuration).SetEase(Ease::InOutSine);
        co_await Seconds{ShakeDuration};
        failedAnimationTarget->MoveTo(start - offset, ShakeDuration).SetEase(Ease::InOutSine);
        co_await Seconds{ShakeDuration};
    }
    failedAnimationTarget->MoveTo(start, ShakeDuration / 2).SetEase(Ease::InSine);
    co_await Seconds{ShakeDuration};
    // Called before the unlock, so a callback that closes the gate keeps it locked.
    onCompleted();
    if (!isClosing) SetInteractable(true);
}

void QZParentsLockBase::OnFrame() {
    if (!Input::WasReleased(Key::Escape)) return;
    // Consumed even when the gate is locked and will ignore the key.
    Input::Consume(Key::Escape);
    HandleOnPressAndroidBackButton();
}

// A gate destroyed before DoCloseActions, for instance during the delay after a right answer,
// reports false.
void QZParentsLockBase::OnDestroyed() {
    StopAllRoutines();
    OnParentsLockOpen.Clear();
    OnParentsLockPanelScaleFinished.Clear();
    OnParentsLockDestroy.Raise(isUnlocked);
    OnParentsLockDestroy.Clear();
}

void QZParentsLockOrientationSelector::Describe(Type<QZParentsLockOrientationSelector>& type) {
    type.Base<Component>()
        .Required("landscapeParentsLock", &QZParentsLockOrientationSelector::landscapeParentsLock)
        .Required("portraitParentsLock", &QZParentsLockOrientationSelector::portraitParentsLock);
}

Ref<QZParentsLockBase> QZParentsLockOrientationSelector::GetParentsLock() const {
    landscapeParentsLock->Self()->SetActive(false);
    portraitParentsLock->Self()->SetActive(false);
    // A square screen counts as portrait. Both can be left switched off because Show activates the
    // one that is used.
    return Screen::Width() > Screen::Height() ? landscapeParentsLock : portraitParentsLock;
}
