#pragma once

#include "engine/Prelude.h"
#include "shell/ui/UIPressedColorButton.h"

class UIImage;

/// The follow popup: the picture from the backend, which a parent taps to subscribe, and a close button.
/// It is made once and hides between showings.
class QZWeChatPopup : public Component {
public:
    static void Describe(Type<QZWeChatPopup>& type);

    void Initialize();
    void ToggleButtonsInput(bool enable);
    bool HasImage() const { return popupImageBytes.has_value(); }
    /// Shown at the next AnimateIn or ApplyNewPopupImage.
    void SetImage(const std::string& bytes) { popupImageBytes = bytes; }
    void AnimateIn();
    void ApplyNewPopupImage();
    void AnimateOut();
    void ClearPopupImage();
    void ToggleRawImageButtonInteraction(bool isInteractable) { isRawImageButtonInteractable = isInteractable; }

    void OnFrame() override;

    Event<> OnCloseButtonTapped;
    Event<> OnOpenWeChatSubscriptionButtonTapped;
    Event<> OnBackButtonTapped;

private:
    void HandleOnAnimatedOut();

    Ref<UIImage> popupRawImage;
    Ref<QZWeChatUIButton> popupRawImageButton;
    Ref<QZWeChatUIButton> closeButton;
    Ref<UIImage> backgroundImage;
    Ref<Object> panel;
    std::vector<Ref<QZWeChatUIButton>> buttons;
    std::optional<std::string> popupImageBytes;
    bool isRawImageButtonInteractable = true;
    /// The key that was down before the popup came must not close it.
    bool sawBackKeyPress = false;
};
