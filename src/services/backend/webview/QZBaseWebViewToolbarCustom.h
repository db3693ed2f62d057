/*
 * Declares the toolbar in two layers: a visual that draws one layout and raises button events, and
 * a toolbar that chooses between the portrait and the landscape visual. The visuals know nothing
 * of the web view; the toolbar's constructor connects the two, and Execute must be called each
 * frame for the bar to follow the screen and the page's history.
 */
#pragma once

#include "engine/ui/UIRect.h"
#include "services/backend/webview/QZBaseWebViewConfig.h"

class QZBaseWebViewRect;
class UIButton;
class UIImage;
class UIText;
class WebView;

/// The toolbar as it is laid out for one orientation.
class QZBaseWebViewToolbarCustomVisual : public UIElement {
public:
    static constexpr Color DefaultDisabledButtonColor{0.7f, 0.7f, 0.7f, 1};

    static void Describe(Type<QZBaseWebViewToolbarCustomVisual>& type);

    void Initialize();
    void SetNavigationButtonState(bool canGoBack, bool canGoForward);
    void SetShowToolbarNavigationButtons(bool show);
    void DisableForwardNavigationButtons();
    void SetTextColor(Color color);
    void SetBackgroundColor(Color color);
    void SetDoneButtonText(const std::string& text);
    void Show() { Self()->SetActive(true); }
    void Hide() { Self()->SetActive(false); }

    Event<> OnDoneButtonPressed;
    Event<> OnBackButtonPressed;
    Event<> OnForwardButtonPressed;

private:
    Ref<UIImage> background;
    Ref<UIButton> doneButton, backButton, forwardButton;
    Ref<UIText> doneCaption;
    // Tint of an arrow that can be used; one that cannot takes DefaultDisabledButtonColor.
    Color buttonColor = Color::White();
    // Once set it is not cleared again, so forward stays hidden for the visual's life.
    bool isForwardDisabled = false;
};

/// The bar over a web page, with back, forward and Done. It shows the visual that fits the screen.
class QZBaseWebViewToolbarCustom : public Tracked {
public:
    using Visual = QZBaseWebViewToolbarCustomVisual;

    QZBaseWebViewToolbarCustom(Ref<WebView> webView, Ref<QZBaseWebViewRect> webViewRect, Ref<Visual> portrait,
                               Ref<Visual> landscape, const Callback<>& closeAction);

    bool IsShowing() const { return bool(shown); }
    void Show();
    void Hide();
    /// Once a frame.
    void Execute();

    void ShowNavigationButtons(bool show);
    void DisableForwardNavigationButtons();
    void SetToolbarColors(const QZBaseWebViewConfig::ToolbarColorConfiguration& colors);
    void SetDoneButtonText(const std::string& text);

private:
    Ref<WebView> webView;
    Ref<QZBaseWebViewRect> webViewRect;
    // shown is empty or equal to one of the other two; IsShowing rests on that.
    Ref<Visual> portrait, landscape, shown;
};
