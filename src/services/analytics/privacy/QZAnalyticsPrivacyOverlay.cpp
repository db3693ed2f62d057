/*
 * Runs a full-screen dialog made of an offer, a processing layer and a success screen, and turns
 * presses into events for its owner, so no opting out happens here. Initialize must come first,
 * since it binds the buttons and links and keeps the object across scene changes. The owner then
 * picks what shows through the Show methods, and CloseOverlay undoes the link bindings and
 * destroys the object.
 */
#include "services/analytics/privacy/QZAnalyticsPrivacyOverlay.h"

#include "engine/input/Input.h"
#include "engine/ui/UIControls.h"
#include "services/analytics/privacy/QZAnalyticsLoadingCircle.h"
#include "shell/ui/UIClickableText.h"

void QZAnalyticsPrivacyOverlay::Describe(Type<QZAnalyticsPrivacyOverlay>& type) {
    using Overlay = QZAnalyticsPrivacyOverlay;
    type.Base<Component>()
        .Required("optOutButton", &Overlay::optOutButton)
        .Required("closeButton", &Overlay::closeButton)
        .Required("optOutScreen", &Overlay::optOutScreen)
        .Required("optOutSuccessfulScreen", &Overlay::optOutSuccessfulScreen)
        .Required("processingOverlay", &Overlay::processingOverlay);
}

void QZAnalyticsPrivacyOverlay::Initialize() {
    // Inactive objects are searched too, so links on a screen that is hidden at this moment also
    // get bound.
    privacyPolicyTexts = Self()->GetAllInChildren<UIClickableText>(Inactive::Include);
    for (const Ref<UIClickableText>& text : privacyPolicyTexts)
        text->OnLinkClicked.Bind(this, &QZAnalyticsPrivacyOverlay::HandleOnLinkClicked);
    loadingCircle = Self()->GetInChildren<QZAnalyticsLoadingCircle>(Inactive::Include);
    optOutButton->OnClick.Bind(this, &QZAnalyticsPrivacyOverlay::HandleOnOptOutButton);
    closeButton->AddOnClickListener({this, &QZAnalyticsPrivacyOverlay::CloseOverlay});
    Self()->KeepAcrossScenes();
}

void QZAnalyticsPrivacyOverlay::HandleOnOptOutButton() {
    OnOptOutButtonPressed.Raise();
}

void QZAnalyticsPrivacyOverlay::ShowOptOutScreen() {
    processingOverlay->SetActive(false);
    optOutSuccessfulScreen->SetActive(false);
    optOutScreen->SetActive(true);
}

// Leaves the offer active underneath, so ShowOptOutScreen can return to it after a failure by
// hiding this layer.
void QZAnalyticsPrivacyOverlay::ShowOptOutProcessingScreen() {
    processingOverlay->SetActive(true);
}

void QZAnalyticsPrivacyOverlay::ShowOptOutSuccessfulScreen() {
    optOutScreen->SetActive(false);
    processingOverlay->SetActive(false);
    optOutSuccessfulScreen->SetActive(true);
}

bool QZAnalyticsPrivacyOverlay::IsProcessing() const {
    return processingOverlay->IsActiveSelf();
}

void QZAnalyticsPrivacyOverlay::OnFrame() {
    // Escape is ignored while the processing layer is active.
    if (Input::WasReleased(Key::Escape) && !IsProcessing()) CloseOverlay();
}

void QZAnalyticsPrivacyOverlay::CloseOverlay() {
    for (const Ref<UIClickableText>& text : privacyPolicyTexts)
        if (text) text->OnLinkClicked.Remove(this, &QZAnalyticsPrivacyOverlay::HandleOnLinkClicked);
    if (loadingCircle) loadingCircle->Dispose();
    Self()->Destroy();
    // Raised last, so listeners run when the links are unbound and the object has already been
    // told to destroy itself.
    OnCloseButtonPressed.Raise();
}

void QZAnalyticsPrivacyOverlay::HandleOnLinkClicked(const std::string&) {
    OnPrivacyPolicyTextClicked.Raise();
}
