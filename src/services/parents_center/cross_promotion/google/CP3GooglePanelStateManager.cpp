/*
 * Gives each state of the Google Play panel its animation: a state picks the target position, the
 * icons' scale and the times, and the controller does the moving. Initialize must come before
 * Enter, as the states use the controller unchecked. The manager lets the old state stop its
 * motion before the new one starts.
 */
#include "services/parents_center/cross_promotion/google/CP3GooglePanelStateManager.h"

#include "engine/ui/UIControls.h"

void CP3GooglePanelStateBase::Initialize(Ref<CP3GoolePanelAnimatorController> controller, bool instantly) {
    Cp3GoolePanelAnimatorController = controller;
    // Read through Time on entry: a slide of 0.6 seconds stays 0.6, or becomes 0 when the change
    // is instant.
    Instantly = instantly;
}

void CP3GooglePanelStateBase::Exit() {
    Cp3GoolePanelAnimatorController->StopAllAnimation();
}

void CP3GooglePanelIdleState::Enter() {
    Cp3GoolePanelAnimatorController->Reset();
}

void CP3GooglePanelShowPanelState::Enter() {
    const auto controller = Cp3GoolePanelAnimatorController;
    controller->ShowOrHidePanel(true);
    // The wait goes through Time as well, so an instant entry skips the 2 seconds before the
    // slide.
    controller->PanelAnimation({.WaitTime = Time(WaitTime),
                                .Duration = Time(Duration),
                                .Interval = Time(Interval),
                                .EachIconDuration = Time(EachDuration),
                                .TargetScale = Vec3(1),
                                .TargetPosition = controller->PanelShowPosition});
    controller->HideCloseButton(Time(Duration));
}

void CP3GooglePanelShowIconsState::Enter() {
    const auto controller = Cp3GoolePanelAnimatorController;
    // The callback captures the controller and not the state, which ChangeState may have destroyed
    // by the time it runs.
    controller->PanelAnimation({.Duration = Time(ShowDuration),
                                .Interval = Time(Interval),
                                .EachIconDuration = Time(EachDuration),
                                .TargetScale = Vec3(1),
                                .TargetPosition = controller->PanelShowIconPosition},
                               {controller, [controller] { controller->ToggleIconInput(true); }});
    controller->ShowCloseButton(Time(ShowDuration));
}

void CP3GooglePanelCloseIconsState::Enter() {
    const auto controller = Cp3GoolePanelAnimatorController;
    controller->ShowOrHidePanel(true);
    // Heads for the same position as the show-panel state, so the tab stays in view while the
    // icons go to scale 0.
    controller->PanelAnimation({.Duration = Time(Duration),
                                .Interval = Time(Interval),
                                .EachIconDuration = Time(EachDuration),
                                .TargetScale = Vec3(0),
                                .TargetPosition = controller->PanelShowPosition},
                               {controller, [controller] { controller->ResetIconsScale(); }});
    controller->HideCloseButton(Time(Duration));
}

void CP3GooglePanelClosePanelState::Enter() {
    const auto controller = Cp3GoolePanelAnimatorController;
    // The callback makes the same Reset as the idle state, but the panel remains in this state. A
    // second request to hide therefore starts no new animation.
    controller->PanelAnimation({.Duration = Time(CloseDuration),
                                .Interval = Time(Interval),
                                .EachIconDuration = Time(EachDuration),
                                .TargetScale = Vec3(0),
                                .TargetPosition = controller->PanelIdlePosition},
                               {controller, [controller] { controller->Reset(); }});
    controller->HideCloseButton(Time(CloseDuration));
}

// The new state is stored before it is entered, so IsIn already answers for it during Enter. The
// old one is destroyed after its Exit.
void CP3GooglePanelStateManager::ChangeState(std::unique_ptr<CP3GooglePanelStateBase> state) {
    if (currentState) currentState->Exit();
    currentState = std::move(state);
    if (currentState) currentState->Enter();
}

const std::type_info* CP3GooglePanelStateManager::CurrentStateType() const {
    // The base has virtual methods, so typeid gives the actual state's type and not the base's.
    return currentState ? &typeid(*currentState) : nullptr;
}
