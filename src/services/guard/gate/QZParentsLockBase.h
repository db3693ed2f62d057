#pragma once

#include "engine/Prelude.h"
#include "services/guard/gate/QZParentsLockAnalytics.h"
#include "services/guard/gate/QZParentsLockDataManager.h"

class UIButton;
class UIGraphic;
class UIGroup;
class UIRect;

/// Something of the gate that is set up once.
class IQZParentsLockInitializable {
public:
    virtual ~IQZParentsLockInitializable() = default;
    virtual void Initialize() = 0;
};

/// The spoken "ask a grown-up" that greets the gate, in the app's language.
namespace QZBaseParentalGuidance {

inline constexpr char ParentalGuidanceResourcesSFXFolderName[] = "ParentalGuidance";

void PlayGuidanceRequiredSFX(bool ignoreGameSFXState);
/// Only if the hint is still what plays.
void StopGuidanceRequiredSFX();
int CurrentSoundID();

} // namespace QZBaseParentalGuidance

/// A key of a gate's number pad.
class QZParentsLockKey : public Component {
public:
    static void Describe(Type<QZParentsLockKey>& type);

    int Number() const { return number; }
    Ref<UIGraphic> TargetGraphic() const { return targetGraphic; }

    /// With the key.
    Event<Ref<QZParentsLockKey>> OnKeyPressed;

    void OnCreated() override;

private:
    int number = 0;
    Ref<UIGraphic> targetGraphic;
    Ref<UIButton> button;
};

/// A parents' gate on the screen: it springs up, says its hint, shakes at a wrong answer and answers its caller once.
class QZParentsLockBase : public Component, public IQZParentsLockInitializable {
public:
    using ShowData = QZParentsLockDataManager::ShowData;
    using StatusCallback = QZParentsLockManager::StatusCallback;

    static constexpr float ShakeDuration = 0.095f;
    static constexpr float DelayBeforeShakeDuration = 0.2f;
    static constexpr float ShakeOffset = 41;
    static constexpr float ScaleInDuration = 0.4f;

    static void Describe(Type<QZParentsLockBase>& type);

    void Initialize() override;
    void Show(StatusCallback outcomeCallback, Callback<> onClose, ShowData showData);
    /// Ends with a pass, or a failure. Only the first ending of a gate counts.
    void Close(bool unlocked);
    void DoFailedAnimation(Callback<> onCompleted);
    /// Ends as not passed, at once.
    virtual void ForceClose();
    void OnCloseButtonPressed();
    bool HasShowConfig() const { return showData.ShowConfig.has_value(); }

    bool IsInteractable() const { return isInteractable; }
    /// An outcome is decided or given.
    bool IsClosing() const { return isClosing; }
    const ShowData& GetShowData() const { return showData; }
    QZParentsLockAnalyticsBase* AnalyticsHelper() const { return analyticsHelper.get(); }

    Event<> OnParentsLockOpen;
    Event<> OnParentsLockPanelScaleFinished;
    /// With whether it was passed.
    Event<bool> OnParentsLockDestroy;

    void OnFrame() override;
    void OnDestroyed() override;

protected:
    virtual void HandleOnInitialize() = 0;
    virtual void PlayGuidanceRequiredSFX();
    virtual void HandleOnShow();
    virtual void HandleOnPressAndroidBackButton();

    void SetInteractable(bool on);
    Ref<UIRect> ScaleAnimationTarget() const { return scaleAnimationTarget; }

    std::unique_ptr<QZParentsLockAnalyticsBase> analyticsHelper;

private:
    Routine CloseOnSuccess();
    Routine Shake(Callback<> onCompleted);
    void DoCloseActions(bool unlocked);

    Ref<UIRect> scaleAnimationTarget;
    Ref<UIRect> failedAnimationTarget;
    Ref<UIButton> closeButton;
    /// Locks every control of the panel while it is not interactable.
    Ref<UIGroup> controls;
    float closeDelayDuration = 0.4f;
    float closeDuration = 0.4f;

    StatusCallback outcomeCallback;
    Callback<> onClose;
    ShowData showData;
    Pending closeOnSuccessRoutine, shakeRoutine;
    Tween scaleTween;
    bool isInteractable = true;
    bool isClosing = false;
    bool isInitialized = false;
    bool isUnlocked = false;
};

/// The root of a gate's template, which holds it drawn for a wide and for a tall screen.
class QZParentsLockOrientationSelector : public Component {
public:
    static void Describe(Type<QZParentsLockOrientationSelector>& type);

    /// The one for the screen's shape; both are left inactive.
    Ref<QZParentsLockBase> GetParentsLock() const;

private:
    Ref<QZParentsLockBase> landscapeParentsLock, portraitParentsLock;
};
