/*
 * Runs the bar over a web page with two visuals, one per orientation, of which at most one is
 * shown. Button clicks travel from a visual's events straight to the web view or to the close
 * action, while colours and texts go to both visuals, so that a turn of the screen keeps them.
 * Show picks the visual and hands its rect to the page's rect; Execute repeats that each frame
 * while the bar is up.
 */
#include "services/backend/webview/QZBaseWebViewToolbarCustom.h"

#include "engine/ui/UIControls.h"
#include "engine/web/WebView.h"
#include "services/backend/webview/QZBaseWebViewRect.h"
#include "shell/ui/device/QZBaseOrientationController.h"

using Visual = QZBaseWebViewToolbarCustomVisual;

void QZBaseWebViewToolbarCustomVisual::Describe(Type<Visual>& type) {
    type.Base<UIElement>()
        .Required("background", &Visual::background)
        .Required("doneButton", &Visual::doneButton)
        .Required("doneCaption", &Visual::doneCaption)
        .Required("backButton", &Visual::backButton)
        .Required("forwardButton", &Visual::forwardButton)
        .Optional("buttonColor", &Visual::buttonColor);
}

// Hooks up the clicks, so it must run just once per visual; the toolbar's constructor does that.
// The visual starts hidden with both arrows greyed out.
void QZBaseWebViewToolbarCustomVisual::Initialize() {
    doneButton->OnClick.Add(this, [this] { OnDoneButtonPressed.Raise(); });
    backButton->OnClick.Add(this, [this] { OnBackButtonPressed.Raise(); });
    forwardButton->OnClick.Add(this, [this] { OnForwardButtonPressed.Raise(); });
    SetNavigationButtonState(false, false);
    Hide();
}

void QZBaseWebViewToolbarCustomVisual::SetNavigationButtonState(bool canGoBack, bool canGoForward) {
    for (const auto& [button, canGo] : {std::pair{backButton, canGoBack}, {forwardButton, canGoForward}}) {
        button->SetInteractable(canGo);
        // The icon must be the button's first child and hold a UIImage, since it is tinted apart
        // from the button.
        button->Self()->Child(0)->Get<UIImage>()->SetColor(canGo ? buttonColor : DefaultDisabledButtonColor);
    }
}

void QZBaseWebViewToolbarCustomVisual::SetShowToolbarNavigationButtons(bool show) {
    backButton->Self()->SetActive(show);
    // A forward button once disabled stays hidden here, whatever show says.
    forwardButton->Self()->SetActive(show && !isForwardDisabled);
}

void QZBaseWebViewToolbarCustomVisual::DisableForwardNavigationButtons() {
    isForwardDisabled = true;
    forwardButton->Self()->SetActive(false);
}

void QZBaseWebViewToolbarCustomVisual::SetTextColor(Color color) {
    // Only stored for the arrows: they take the new colour at the next SetNavigationButtonState,
    // which Show calls.
    buttonColor = color;
    doneCaption->SetColor(color);
}

void QZBaseWebViewToolbarCustomVisual::SetBackgroundColor(Color color) {
    background->SetColor(color);
}

void QZBaseWebViewToolbarCustomVisual::SetDoneButtonText(const std::string& text) {
    doneCaption->SetText(text);
}

QZBaseWebViewToolbarCustom::QZBaseWebViewToolbarCustom(Ref<WebView> webView, Ref<QZBaseWebViewRect> webViewRect,
                                                       Ref<Visual> portrait, Ref<Visual> landscape,
                                                       const Callback<>& closeAction)
    : webView(webView), webViewRect(webViewRect), portrait(portrait), landscape(landscape) {
    for (const Ref<Visual>& visual : {portrait, landscape}) {
        visual->OnBackButtonPressed.Add(webView, &WebView::GoBack);
        visual->OnForwardButtonPressed.Add(webView, &WebView::GoForward);
        visual->OnDoneButtonPressed.Add(closeAction);
        visual->Initialize();
    }
}

void QZBaseWebViewToolbarCustom::Show() {
    const Ref<Visual> fitting = QZBaseOrientationController::Instance().IsLandscape() ? landscape : portrait;
    if (shown != fitting) {
        // Hide comes first, as it clears both shown and the toolbar rect, which the next lines set
        // anew.
        Hide();
        shown = fitting;
        shown->Show();
        webViewRect->SetCustomToolbarRect(shown->GetRect());
    }
    // Outside the branch, so that the arrows follow the page's history each frame even when the
    // visual stays the same.
    shown->SetNavigationButtonState(webView->CanGoBack(), webView->CanGoForward());
}

void QZBaseWebViewToolbarCustom::Hide() {
    // shown is emptied as its visual is hidden, so a second Hide finds nothing to hide and merely
    // lays the page out again.
    if (shown) std::exchange(shown, {})->Hide();
    webViewRect->SetCustomToolbarRect({});
}

void QZBaseWebViewToolbarCustom::Execute() {
    // A window changes its shape without any turn of the screen.
    if (shown) Show();
}

void QZBaseWebViewToolbarCustom::ShowNavigationButtons(bool show) {
    for (const Ref<Visual>& visual : {portrait, landscape}) visual->SetShowToolbarNavigationButtons(show);
}

void QZBaseWebViewToolbarCustom::DisableForwardNavigationButtons() {
    for (const Ref<Visual>& visual : {portrait, landscape}) visual->DisableForwardNavigationButtons();
}

void QZBaseWebViewToolbarCustom::SetToolbarColors(const QZBaseWebViewConfig::ToolbarColorConfiguration& colors) {
    for (const Ref<Visual>& visual : {portrait, landscape}) {
        visual->SetTextColor(colors.ToolbarTextColor);
        visual->SetBackgroundColor(colors.ToolbarBackgroundColor);
    }
}

void QZBaseWebViewToolbarCustom::SetDoneButtonText(const std::string& text) {
    for (const Ref<Visual>& visual : {portrait, landscape}) visual->SetDoneButtonText(text);
}
