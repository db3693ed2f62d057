#pragma once

#include "services/parents_center/cross_promotion/google/CP3GoolePanelAnimatorController.h"

/// A state of the Google Play panel, which runs its one animation when it is entered.
class CP3GooglePanelStateBase {
public:
    virtual ~CP3GooglePanelStateBase() = default;

    /// With `instantly`, every time is 0.
    void Initialize(Ref<CP3GoolePanelAnimatorController> controller, bool instantly);
    virtual void Enter() {}
    /// Stops the animation.
    virtual void Exit();

protected:
    /// The time, or 0 when the state is entered at once.
    float Time(float seconds) const { return Instantly ? 0 : seconds; }

    Ref<CP3GoolePanelAnimatorController> Cp3GoolePanelAnimatorController;
    bool Instantly = false;
};

/// The sheet put away, everything shrunk.
class CP3GooglePanelIdleState : public CP3GooglePanelStateBase {
public:
    void Enter() override;
    void Exit() override {}
};

/// The tab slides into view.
class CP3GooglePanelShowPanelState : public CP3GooglePanelStateBase {
public:
    static constexpr float WaitTime = 2.0f;
    static constexpr float Duration = 0.6f;
    static constexpr float Interval = 0;
    static constexpr float EachDuration = 0;

    void Enter() override;
};

/// The whole sheet slides up and its icons pop in.
class CP3GooglePanelShowIconsState : public CP3GooglePanelStateBase {
public:
    static constexpr float ShowDuration = 1.0f;
    static constexpr float Interval = 0.08f;
    static constexpr float EachDuration = 0.25f;

    void Enter() override;
};

/// Back to the tab, the icons shrinking.
class CP3GooglePanelCloseIconsState : public CP3GooglePanelStateBase {
public:
    static constexpr float Duration = 1.2f;
    static constexpr float Interval = 0.1f;
    static constexpr float EachDuration = 0.3f;

    void Enter() override;
};

/// Out of view, then everything is put away.
class CP3GooglePanelClosePanelState : public CP3GooglePanelStateBase {
public:
    static constexpr float CloseDuration = 1.5f;
    static constexpr float Interval = 0.3f;
    static constexpr float EachDuration = 0.15f;

    void Enter() override;
};

/// Holds the Google Play panel's present state.
class CP3GooglePanelStateManager {
public:
    /// The present one exits, then this one enters. None leaves no state.
    void ChangeState(std::unique_ptr<CP3GooglePanelStateBase> state);
    /// None when there is no state.
    const std::type_info* CurrentStateType() const;
    template <class T> bool IsIn() const { return dynamic_cast<const T*>(currentState.get()) != nullptr; }

private:
    std::unique_ptr<CP3GooglePanelStateBase> currentState;
};
