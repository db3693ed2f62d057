#pragma once

#include "services/parents_center/cross_promotion/panel/CP3PanelBase.h"

class CP3Panel;
class CP3PanelAnimator;

/// Whether the standard panel shows, and its animator.
class CP3PanelAnimationController : public Tracked {
public:
    NESTED_ENUM(PanelState, Hidden, Showing, WaitingToShow);

    /// Makes the animator's object.
    explicit CP3PanelAnimationController(Ref<CP3Panel> panel);
    ~CP3PanelAnimationController() override;

    /// Without data, the panel waits to show.
    bool CanShow();
    bool TryAnimateIn(bool instantly, Callback<> onComplete);
    bool TryAnimateOut(bool instantly, Callback<> onComplete);
    bool IsShowingOrWaitingToShow() const { return panelState != PanelState::Hidden; }
    PanelState State() const { return panelState; }
    /// Destroys the animator's object.
    void Release();
    static void InvokeAction(const Callback<>& action) { action(); }

private:
    PanelState panelState = PanelState::Hidden;
    Ref<CP3Panel> currentPanel;
    Ref<CP3PanelAnimator> cp3PanelAnimator;
};

/// The panel of every build but Google Play's: it grows in a corner of the title and pops its icons in.
class CP3Panel : public CP3PanelBase {
public:
    static void Describe(Type<CP3Panel>& type);

    std::string CP3IconType() const override { return "CP3PanelIcon"; }
    void RefreshPanel(const CP3Icons& icons) override;
    void TryAnimateInPanel(bool instantly) override;
    void TryAnimateOutPanel(bool instantly) override;

    CP3PanelAnimationController::PanelState State() const { return animationController->State(); }
    Ref<Object> PanelTransform() const { return panelTransform; }

protected:
    void HandleOnInitialize() override;
    void HandleOnIconTapped(const CP3IconData& iconData, int indexOnPanel) override;

private:
    void OnDestroyed() override;

    std::unique_ptr<CP3PanelAnimationController> animationController;
};
