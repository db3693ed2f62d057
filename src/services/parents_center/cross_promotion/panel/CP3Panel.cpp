/*
 * Decides when the standard panel may move and ties its icons, input and analytics to that. The
 * controller holds the state: Hidden, Showing, or WaitingToShow when it was asked to show without
 * data. CP3Panel asks it first, readies the icons, and lets the animator do the moving. A refresh
 * takes a showing or waiting panel out at once and brings it back with the new icons.
 */
#include "services/parents_center/cross_promotion/panel/CP3Panel.h"

#include "services/parents_center/cross_promotion/CP3AnalyticsHelper.h"
#include "services/parents_center/cross_promotion/panel/CP3PanelAnimator.h"
#include "shell/framework/QZBase.h"

CP3PanelAnimationController::CP3PanelAnimationController(Ref<CP3Panel> panel) : currentPanel(panel) {
    const Ref<Object> object = Object::Create(std::string(CP3PanelAnimator::ObjectName));
    object->KeepAcrossScenes();
    cp3PanelAnimator = object->Add<CP3PanelAnimator>();
    cp3PanelAnimator->Initialize();
}

CP3PanelAnimationController::~CP3PanelAnimationController() {
    Release();
}

// More than a query: without data it turns Hidden into WaitingToShow, which the next refresh with
// icons turns into a real show. A panel that already shows gets false either way.
bool CP3PanelAnimationController::CanShow() {
    if (currentPanel->HasData()) return panelState != PanelState::Showing;
    if (panelState != PanelState::Showing) panelState = PanelState::WaitingToShow;
    return false;
}

bool CP3PanelAnimationController::TryAnimateIn(bool instantly, Callback<> onComplete) {
    if (!CanShow()) return false;
    panelState = PanelState::Showing;
    // Taken before the animation starts, which changes the icons' states.
    const auto icons = currentPanel->GetSpecificStateIcons(CP3PanelIconState::Hidden);
    if (instantly) {
        cp3PanelAnimator->AnimateInPanelInstantly(currentPanel->PanelTransform(), icons);
        InvokeAction(onComplete);
    } else {
        cp3PanelAnimator->AnimateInPanel(currentPanel->PanelTransform(), icons, std::move(onComplete));
    }
    return true;
}

bool CP3PanelAnimationController::TryAnimateOut(bool instantly, Callback<> onComplete) {
    // A waiting panel has nothing on screen, so its wait is dropped and the answer is false,
    // without a call to `onComplete`.
    if (panelState == PanelState::WaitingToShow) panelState = PanelState::Hidden;
    if (panelState != PanelState::Showing) return false;
    panelState = PanelState::Hidden;
    const auto icons = currentPanel->GetSpecificStateIcons(CP3PanelIconState::Showing);
    if (instantly) {
        cp3PanelAnimator->AnimateOutPanelInstantly(currentPanel->PanelTransform(), icons);
        InvokeAction(onComplete);
    } else {
        cp3PanelAnimator->AnimateOutPanel(currentPanel->PanelTransform(), icons, std::move(onComplete));
    }
    return true;
}

void CP3PanelAnimationController::Release() {
    // The object is kept across scenes, so no scene change would remove it.
    if (cp3PanelAnimator) cp3PanelAnimator->Self()->Destroy();
}

void CP3Panel::Describe(Type<CP3Panel>& type) {
    type.Base<CP3PanelBase>();
}

void CP3Panel::HandleOnInitialize() {
    // The growth starts from 0, so the panel must not begin at its template's size.
    Self()->SetLocalScale(0);
    animationController = std::make_unique<CP3PanelAnimationController>(this);
    Self()->SetActive(false);
}

void CP3Panel::OnDestroyed() {
    animationController.reset();
}

void CP3Panel::RefreshPanel(const CP3Icons& icons) {
    // The state is read before the refresh, which hides the panel and would otherwise forget that
    // it has to come back.
    HandleOnRefreshPanel(icons, animationController->IsShowingOrWaitingToShow());
}

void CP3Panel::TryAnimateInPanel(bool instantly) {
    if (!animationController->CanShow()) return;
    Self()->SetActive(true);
    CP3AnalyticsHelper::SendIconsShownEvent(Count(ActivePanelIcons()));
    // Unload dropped the pictures and made the icons inactive, so both are restored before the
    // pop.
    for (const Ref<CP3PanelIcon>& icon : ActivePanelIcons()) icon->ReloadIconWithCurrentData();
    // Taps are accepted once the whole animation has ended.
    animationController->TryAnimateIn(instantly, {this, [this] { ToggleIconsInput(true); }});
}

void CP3Panel::TryAnimateOutPanel(bool instantly) {
    // Read first, since TryAnimateOut sets the state to Hidden.
    const bool wasShowing = animationController->State() == CP3PanelAnimationController::PanelState::Showing;
    animationController->TryAnimateOut(instantly, {this, &CP3Panel::OnAnimateOutComplete});
    if (wasShowing) ToggleIconsInput(false);
}

void CP3Panel::HandleOnIconTapped(const CP3IconData& iconData, int indexOnPanel) {
    // A tap opens no gate while the framework already has something on screen.
    if (QZBase::IsOnScreen()) return;
    SendOnPanelOnScreenStatusChanged(true);
    // The false is sent whether the gate was passed or not, so it always pairs with the true
    // above.
    ShowParentsLockForTappedIcon(iconData, indexOnPanel, {this, [this] { SendOnPanelOnScreenStatusChanged(false); }});
}
