/*
 * Shows and hides the news button and fills in its picture, sticker and speech bubble. What is
 * wanted is kept in isShowing, apart from isInBackground, which hides the button without
 * forgetting that wish. A request to show before the picture is there only sets isWaitingToShow,
 * and the owner asks again once it has set the picture. Initialize has to run first, as it finds
 * the animator that the showing and hiding go through.
 */
#include "services/parents_center/center/news/NewsPageUI.h"

#include "engine/drawing/Bitmap.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/news/QZMyCenterNewsPage.h"
#include "shell/ui/UIScaleAnimator.h"

namespace {

constexpr ModuleLog logger = QZMyCenterLogger(NewsPageUI::ClassName);

/// Empty for what is no picture.
std::shared_ptr<const Bitmap> Decoded(const std::optional<std::string>& bytes) {
    if (!bytes) return {};
    std::optional<Bitmap> bitmap = Bitmap::Decode(*bytes);
    return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
}

} // namespace

void NewsPageUI::Describe(Type<NewsPageUI>& type) {
    type.Base<Component>()
        .Required("newsPageButton", &NewsPageUI::newsPageButton)
        .Required("newsPageButtonIconRawImage", &NewsPageUI::newsPageButtonIconRawImage)
        .Required("promptObject", &NewsPageUI::promptObject)
        .Required("promptIconRawImage", &NewsPageUI::promptIconRawImage)
        .Required("promptText", &NewsPageUI::promptText)
        .Required("speechBubbleObject", &NewsPageUI::speechBubbleObject)
        .Required("speechBubbleText", &NewsPageUI::speechBubbleText)
        .Required("speechBubbleCloseButton", &NewsPageUI::speechBubbleCloseButton);
}

void NewsPageUI::Initialize() {
    Self()->KeepAcrossScenes();
    // The animator is not among the described fields but is looked up here, on inactive children
    // too.
    animationManager = GetInChildren<UIScaleAnimator>(Inactive::Include);
    animationManager->OnToggleInteractable.Bind(this, &NewsPageUI::ToggleInteractable);
    // Brings the animator in line with isShowing, which starts as false. The handler is bound
    // before this, so that a change the hiding reports reaches the buttons.
    animationManager->Hide(true);
    newsPageButton->OnClick.Bind(this, &NewsPageUI::HandleOnNewsPageButton);
    speechBubbleCloseButton->OnClick.Bind(this, &NewsPageUI::HandleOnSpeechBubbleClose);
}

void NewsPageUI::Dispose() {
    newsPageButtonIconRawImage->SetBitmap({});
    promptIconRawImage->SetBitmap({});
    animationManager->Stop();
}

void NewsPageUI::HandleOnNewsPageButton() {
    NewsPageAnalytics::SendNewsPageEnterEvent();
    OnNewsPageEnter.Raise();
}

void NewsPageUI::HandleOnSpeechBubbleClose() {
    NewsPageAnalytics::SendNewsPopupCloseEvent();
    speechBubbleObject->SetActive(false);
}

void NewsPageUI::ToggleInteractable(bool isInteractable) {
    newsPageButton->SetInteractable(isInteractable);
    speechBubbleCloseButton->SetInteractable(isInteractable);
}

// Showing

void NewsPageUI::TryShowNewsPageUI(bool instantly) {
    if (isShowing) return;
    if (!HasNewsPageIcon()) {
        // The wish for an instant showing is not kept; whoever repeats the request chooses again.
        isWaitingToShow = true;
        return;
    }
    isWaitingToShow = false;
    isShowing = true;
    // In the background only the wish is noted, and ReturnToForeground then shows the button.
    if (!isInBackground) ToggleNewsPageUI(true, instantly);
}

void NewsPageUI::TryHideNewsPageUI(bool instantly) {
    // Cleared before the early return, since a button that still waits is not showing yet.
    // Otherwise a picture arriving later would bring up a button already told to hide.
    isWaitingToShow = false;
    if (!std::exchange(isShowing, false)) return;
    ToggleNewsPageUI(false, instantly);
}

void NewsPageUI::ToggleNewsPageUI(bool enable, bool instantly) {
    animationManager->Toggle(enable, instantly);
}

void NewsPageUI::SendToBackground() {
    isInBackground = true;
    // Leaves isShowing as it is, so that ReturnToForeground knows whether to bring the button
    // back.
    if (isShowing) ToggleNewsPageUI(false, true);
}

void NewsPageUI::ReturnToForeground() {
    isInBackground = false;
    if (isShowing) ToggleNewsPageUI(true, true);
}

// Contents

void NewsPageUI::SetNewsPageButtonIcon(const std::string& bytes) {
    // HasNewsPageIcon goes by these bytes, not by whether they decode to a picture.
    newsPageButtonIconBytes = bytes;
    newsPageButtonIconRawImage->SetBitmap(Decoded(bytes));
}

void NewsPageUI::SetStickerIcon(const std::optional<std::string>& bytes) {
    stickerIconBytes = bytes;
    promptIconRawImage->SetBitmap(Decoded(bytes));
}

void NewsPageUI::SetUpUI(bool stickerEnabled, const std::string& stickerText, const std::string& bubbleText) {
    if (stickerEnabled && !stickerIconBytes)
        logger.Error("NewsPage sticker is enabled on backend but no sticker icon is set");
    // Depends on the bytes from SetStickerIcon, which therefore has to be called before this
    // method.
    promptObject->SetActive(stickerEnabled && stickerIconBytes);
    // An empty sticker text keeps the text already there, while an empty bubble text hides the
    // whole bubble.
    if (!stickerText.empty()) promptText->SetText(stickerText);
    if (!bubbleText.empty()) speechBubbleText->SetText(bubbleText);
    speechBubbleObject->SetActive(!bubbleText.empty());
}
