/*
 * Shows a picture over a background and reports taps and the back key as events, leaving it to the
 * owner to hide it. Initialize comes first, as it connects the buttons; the owner then gives the
 * picture's bytes and calls AnimateIn and AnimateOut. The bytes are kept between showings, while
 * the bitmap is decoded anew for each.
 */
#include "services/parents_center/wechat/popups/QZWeChatPopup.h"

#include "engine/input/Input.h"
#include "engine/ui/UIGraphics.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/wechat/popups/QZWeChatPopupAnimator.h"

void QZWeChatPopup::Describe(Type<QZWeChatPopup>& type) {
    type.Base<Component>()
        .Required("popupRawImage", &QZWeChatPopup::popupRawImage)
        .Required("popupRawImageButton", &QZWeChatPopup::popupRawImageButton)
        .Required("closeButton", &QZWeChatPopup::closeButton)
        .Required("backgroundImage", &QZWeChatPopup::backgroundImage)
        .Required("panel", &QZWeChatPopup::panel);
}

void QZWeChatPopup::Initialize() {
    buttons = GetAllInChildren<QZWeChatUIButton>(Inactive::Include);
    Self()->KeepAcrossScenes();
    popupRawImageButton->AddOnClickListener({this, [this] { OnOpenWeChatSubscriptionButtonTapped.Raise(); }});
    closeButton->AddOnClickListener({this, [this] { OnCloseButtonTapped.Raise(); }});
    ToggleButtonsInput(false);
}

void QZWeChatPopup::ToggleButtonsInput(bool enable) {
    // The picture needs both flags, the close button only enable. A change of
    // isRawImageButtonInteractable takes effect at the next call of this method.
    popupRawImageButton->ToggleInteractable(enable && isRawImageButtonInteractable);
    closeButton->ToggleInteractable(enable);
}

void QZWeChatPopup::OnFrame() {
    sawBackKeyPress |= Input::WasPressed(Key::Escape);
    if (sawBackKeyPress && Input::WasReleased(Key::Escape) && !QZParentsLockManager::IsActiveAndVisible()) {
        Input::Consume(Key::Escape);
        OnBackButtonTapped.Raise();
    }
}

void QZWeChatPopup::AnimateIn() {
    ApplyNewPopupImage();
    // The same object is shown again, so a press seen in an earlier showing must not let a lone
    // release count now.
    sawBackKeyPress = false;
    Self()->SetActive(true);
    QZWeChatPopupAnimator::Instance()->AnimateInPopup(backgroundImage, panel,
                                                      {this, [this] { ToggleButtonsInput(true); }});
}

void QZWeChatPopup::ApplyNewPopupImage() {
    // Cleared first, so that missing or undecodable bytes leave no picture instead of the previous
    // one.
    ClearPopupImage();
    std::optional<Bitmap> decoded = popupImageBytes ? Bitmap::Decode(*popupImageBytes) : std::nullopt;
    if (decoded) popupRawImage->SetBitmap(std::make_shared<const Bitmap>(std::move(*decoded)));
}

void QZWeChatPopup::AnimateOut() {
    ToggleButtonsInput(false);
    QZWeChatPopupAnimator::Instance()->AnimateOutPopup(backgroundImage, panel,
                                                       {this, &QZWeChatPopup::HandleOnAnimatedOut});
}

void QZWeChatPopup::HandleOnAnimatedOut() {
    // Runs only when the shrinking has ended; an AnimateIn before that drops this callback, and
    // the popup stays active.
    Self()->SetActive(false);
    ClearPopupImage();
}

void QZWeChatPopup::ClearPopupImage() {
    popupRawImage->SetBitmap(nullptr);
}
