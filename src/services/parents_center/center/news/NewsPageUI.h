#pragma once

#include "engine/Prelude.h"

class Bitmap;
class UIButton;
class UIImage;
class UIScaleAnimator;
class UIText;

/// The news button on the title, beside the parents' button: a picture, a small sticker and a speech bubble. It shows
/// only once it has its picture.
class NewsPageUI : public Component {
public:
    static constexpr std::string_view ClassName = "NewsPageUI";

    static void Describe(Type<NewsPageUI>& type);

    /// Hides it at once.
    void Initialize();
    /// Lets go of its pictures.
    void Dispose();

    void TryShowNewsPageUI(bool instantly);
    void TryHideNewsPageUI(bool instantly);
    void ToggleNewsPageUI(bool enable, bool instantly);
    bool HasNewsPageIcon() const { return newsPageButtonIconBytes.has_value(); }
    bool IsWaitingToShow() const { return isWaitingToShow; }
    /// It counts as showing also while the background hides it.
    bool IsShowing() const { return isShowing; }

    /// PNG or JPEG. Bytes that are neither show nothing.
    void SetNewsPageButtonIcon(const std::string& bytes);
    void SetStickerIcon(const std::optional<std::string>& bytes);
    void SetUpUI(bool stickerEnabled, const std::string& stickerText, const std::string& speechBubbleText);

    void ReturnToForeground();
    void SendToBackground();

    Event<> OnNewsPageEnter;

private:
    void ToggleInteractable(bool isInteractable);
    void HandleOnNewsPageButton();
    void HandleOnSpeechBubbleClose();

    Ref<UIButton> newsPageButton;
    Ref<UIImage> newsPageButtonIconRawImage;
    Ref<Object> promptObject;
    Ref<UIImage> promptIconRawImage;
    Ref<UIText> promptText;
    Ref<Object> speechBubbleObject;
    Ref<UIText> speechBubbleText;
    Ref<UIButton> speechBubbleCloseButton;
    Ref<UIScaleAnimator> animationManager;

    std::optional<std::string> newsPageButtonIconBytes;
    std::optional<std::string> stickerIconBytes;
    bool isWaitingToShow = false;
    bool isShowing = false;
    bool isInBackground = false;
};
