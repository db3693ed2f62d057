/*
 * Tracks whether a game's popup is on screen: ShowPopup sets the flag from TryOpenPopup's answer,
 * and the popup's own hidden event clears it once Initialize has bound the handler.
 */
#include "services/parents_center/center/QZMyCenterMarketingPopup.h"

#include "engine/input/Input.h"

void QZMyCenterMarketingPopup::Describe(Type<QZMyCenterMarketingPopup>&) {}

void QZMyCenterMarketingPopup::Initialize() {
    if (isInitialized) return;
    OnPopupHidden().Bind(this, &QZMyCenterMarketingPopup::HandleOnPopupHidden);
    HandleInitialize();
    isInitialized = true;
}

void QZMyCenterMarketingPopup::ShowPopup() {
    if (!isOnScreen) isOnScreen = TryOpenPopup();
}

void QZMyCenterMarketingPopup::CheckBackButton() {
    if (Input::WasReleased(Key::Escape)) OnAndroidBackButtonPressed.Raise();
}
