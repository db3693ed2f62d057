/*
 * Drives the Google Play panel by moving it between states, each of which starts its own animation
 * through the shared controller. Requests to show or hide, button taps and fresh icons all come in
 * here, and they also switch the listeners, the icons' input and the on-screen status. The status
 * turns true only when the sheet opens, not when the tab appears.
 */
#include "services/parents_center/cross_promotion/google/CP3GooglePanel.h"

#include "engine/ui/UIControls.h"
#include "services/parents_center/cross_promotion/CP3AnalyticsHelper.h"
#include "shell/framework/QZBase.h"

void CP3GooglePanel::Describe(Type<CP3GooglePanel>& type) {
    type.Base<CP3PanelBase>()
        .Required("cp3GoolePanelAnimatorController", &CP3GooglePanel::cp3GoolePanelAnimatorController)
        .Required("openButton", &CP3GooglePanel::openButton)
        .Required("closeButton", &CP3GooglePanel::closeButton);
}

// A panel already in state T keeps its running animation. The new state needs its controller and
// timing first, because ChangeState enters it at once.
template <class T> bool CP3GooglePanel::TryChangeState(bool instantly) {
    if (cp3GooglePanelStateManager.IsIn<T>()) return false;
    auto state = std::make_unique<T>();
    state->Initialize(cp3GoolePanelAnimatorController, instantly);
    cp3GooglePanelStateManager.ChangeState(std::move(state));
    return true;
}

bool CP3GooglePanel::IsShowing() const {
    return IsIn<CP3GooglePanelShowPanelState>() || IsIn<CP3GooglePanelShowIconsState>();
}

void CP3GooglePanel::HandleOnInitialize() {
    TryChangeState<CP3GooglePanelIdleState>(true);
}

void CP3GooglePanel::RefreshPanel(const CP3Icons& icons) {
    // CanShow stays true after a close button, since only TryAnimateOutPanel clears
    // isWaitingToShow.
    HandleOnRefreshPanel(icons, CanShow());
    if (!ActivePanelIcons().empty()) cp3GoolePanelAnimatorController->SetAnimationComponent(ActivePanelIcons());
}

void CP3GooglePanel::TryAnimateInPanel(bool instantly) {
    // Without icons only the wish to show is kept, and the next RefreshPanel passes it on through
    // CanShow.
    if (HasData()) {
        CP3AnalyticsHelper::SendIconsShownEvent(Count(ActivePanelIcons()));
        for (const Ref<CP3PanelIcon>& icon : ActivePanelIcons()) {
            icon->ReloadIconWithCurrentData();
            icon->ShowIconInstantly();
        }
        AddButtonListener();
        TryChangeState<CP3GooglePanelShowPanelState>(instantly);
    }
    isWaitingToShow = true;
}

void CP3GooglePanel::TryAnimateOutPanel(bool instantly) {
    isWaitingToShow = false;
    TryChangeState<CP3GooglePanelClosePanelState>(instantly);
    RemoveButtonListener();
    ToggleIconsInput(false);
    SendOnPanelOnScreenStatusChanged(false);
}

void CP3GooglePanel::AddButtonListener() {
    // Removing first keeps each button bound once when the panel is asked to show repeatedly. It
    // also turns the icons' input off, hence the switch back on below.
    RemoveButtonListener();
    openButton->OnClick.Bind(this, &CP3GooglePanel::OnClickOpenButton);
    for (const Ref<UIButton>& button : closeButton) button->OnClick.Bind(this, &CP3GooglePanel::OnClickCloseButton);
    ToggleIconsInput(true);
}

void CP3GooglePanel::RemoveButtonListener() {
    openButton->OnClick.RemoveAll(this);
    for (const Ref<UIButton>& button : closeButton) button->OnClick.RemoveAll(this);
    ToggleIconsInput(false);
}

void CP3GooglePanel::OnClickOpenButton() {
    // Ignoring taps while the sheet is already open keeps the open event from being sent again.
    if (QZBase::IsOnScreen() || IsIn<CP3GooglePanelShowIconsState>()) return;
    TryChangeState<CP3GooglePanelShowIconsState>(false);
    SendOnPanelOnScreenStatusChanged(true);
    ToggleIconsInput(true);
    CP3AnalyticsHelper::SendOpenPanelEvent();
}

void CP3GooglePanel::OnClickCloseButton() {
    ToggleIconsInput(false);
    // The listeners stay bound, so the tab can be opened again from this state.
    TryChangeState<CP3GooglePanelCloseIconsState>(false);
    SendOnPanelOnScreenStatusChanged(false);
}

void CP3GooglePanel::HandleOnIconTapped(const CP3IconData& iconData, int indexOnPanel) {
    ShowParentsLockForTappedIcon(iconData, indexOnPanel);
}
