/*
 * Stands between the module and its one popup: it tracks whether the popup shows or waits for a
 * picture, and turns taps into analytics and its own events. Initialize must come before calls
 * that touch the popup. A picture that arrives does not bring up a waiting popup by itself;
 * TryAnimateInPopup has to be called again.
 */
#include "services/parents_center/wechat/popups/QZWeChatPopupManager.h"

#include "services/parents_center/wechat/QZWeChatAnalyticsHelper.h"
#include "services/parents_center/wechat/popups/QZWeChatPopup.h"

void QZWeChatPopupManager::Initialize() {
    popup = Template::Get(PopupResourcePath).Instantiate<QZWeChatPopup>();
    popup->OnCloseButtonTapped.Add(this, &QZWeChatPopupManager::HandleOnCloseButtonTapped);
    popup->OnBackButtonTapped.Add(this, &QZWeChatPopupManager::HandleOnCloseButtonTapped);
    popup->OnOpenWeChatSubscriptionButtonTapped.Add(this,
                                                    &QZWeChatPopupManager::HandleOnOpenWeChatSubscriptionButtonTapped);
    popup->Initialize();
}

bool QZWeChatPopupManager::TryAnimateInPopup() {
    if (isShowing) return false;
    if (!popup->HasImage()) {
        isWaitingToShow = true;
        return false;
    }
    isWaitingToShow = false;
    isShowing = true;
    // Passed on only here, so a change made during a showing reaches the popup at the next one.
    popup->ToggleRawImageButtonInteraction(isRawImageButtonInteractable);
    popup->AnimateIn();
    QZWeChatAnalyticsHelper::SendPopupShownEvent();
    return true;
}

bool QZWeChatPopupManager::TryAnimateOutPopup() {
    // Also withdraws a pending wish to show when nothing is on screen.
    isWaitingToShow = false;
    if (!std::exchange(isShowing, false)) return false;
    popup->AnimateOut();
    return true;
}

void QZWeChatPopupManager::UpdatePopupImage(const std::string& bytes) {
    popup->SetImage(bytes);
    if (isShowing) popup->ApplyNewPopupImage();
}

void QZWeChatPopupManager::ParentsLockSuccess() {
    QZWeChatAnalyticsHelper::SendParentsLockSuccessEvent();
}

void QZWeChatPopupManager::HandleOnCloseButtonTapped() {
    // The back key can still be reported while the popup shrinks; this keeps it to one close per
    // showing.
    if (!isShowing) return;
    TryAnimateOutPopup();
    QZWeChatAnalyticsHelper::SendPopupCancelEvent();
    OnPopupClosed.Raise();
}

void QZWeChatPopupManager::HandleOnOpenWeChatSubscriptionButtonTapped() {
    QZWeChatAnalyticsHelper::SendPopupTapEvent();
    OnPopupTapped.Raise();
}
