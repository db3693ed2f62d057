#pragma once

#include "engine/Prelude.h"
#include "shell/ui/UIPressedColorButton.h"

class QZAnalyticsLoadingCircle;
class UIButton;
class UIClickableText;

/// The screen on which a parent takes the app out of analytics: the offer, a spinner while the services answer, and
/// the thanks once they all have.
class QZAnalyticsPrivacyOverlay : public Component {
public:
    static void Describe(Type<QZAnalyticsPrivacyOverlay>& type);

    void Initialize();
    void ShowOptOutScreen();
    /// Over the screen that shows.
    void ShowOptOutProcessingScreen();
    void ShowOptOutSuccessfulScreen();
    void CloseOverlay();

    bool IsProcessing() const;

    Event<> OnOptOutButtonPressed;
    Event<> OnCloseButtonPressed;
    Event<> OnPrivacyPolicyTextClicked;

    void OnFrame() override;

private:
    void HandleOnLinkClicked(const std::string& href);
    void HandleOnOptOutButton();

    Ref<UIButton> optOutButton;
    Ref<QZAnalyticsUIButton> closeButton;
    Ref<Object> optOutScreen;
    Ref<Object> optOutSuccessfulScreen;
    Ref<Object> processingOverlay;
    std::vector<Ref<UIClickableText>> privacyPolicyTexts;
    Ref<QZAnalyticsLoadingCircle> loadingCircle;
};
