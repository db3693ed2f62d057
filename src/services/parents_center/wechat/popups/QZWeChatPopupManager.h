#pragma once

#include "engine/Prelude.h"

class QZWeChatPopup;

/// Shows and hides the follow popup, and remembers that the module wants it shown once it has a picture.
class QZWeChatPopupManager : public Tracked {
public:
    static constexpr std::string_view PopupResourcePath = "QZWeChatPopup";

    /// Makes the popup, hidden.
    void Initialize();
    /// False while it shows, and without a picture, when it waits for one.
    bool TryAnimateInPopup();
    /// False when it was not showing. Raises nothing.
    bool TryAnimateOutPopup();
    /// Shows at once when the popup is up.
    void UpdatePopupImage(const std::string& bytes);
    void SetPopupWaitingToShow() { isWaitingToShow = true; }
    void ParentsLockSuccess();
    void ToggleRawImageButtonInteraction(bool isInteractable) { isRawImageButtonInteractable = isInteractable; }

    bool IsWaitingToShow() const { return isWaitingToShow; }
    /// Also while it grows in.
    bool IsShowing() const { return isShowing; }

    /// By its close button or the back key.
    Event<> OnPopupClosed;
    /// On the picture. It stays until the module hides it.
    Event<> OnPopupTapped;

private:
    void HandleOnCloseButtonTapped();
    void HandleOnOpenWeChatSubscriptionButtonTapped();

    bool isWaitingToShow = false;
    bool isShowing = false;
    Ref<QZWeChatPopup> popup;
    bool isRawImageButtonInteractable = true;
};
