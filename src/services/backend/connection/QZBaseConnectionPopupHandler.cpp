/*
 * Builds the connection popups and hands them to QZGenericPopupManager, keeping the ids of the
 * try-again ones by requester so that they can be closed together. Initialize has to come first:
 * until then the connection screen counts as disabled, and a try-again request is answered without
 * a popup. The two notices are not tracked, so ClearPendingPopups does not reach them.
 */
#include "services/backend/connection/QZBaseConnectionPopupHandler.h"

#include "services/backend/connection/QZBaseConnectionAnalyticsLogger.h"
#include "services/backend/connection/QZBaseConnectionLocalizedMessages.h"
#include "services/guard/permissions/QZPermissionHandler.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace Messages = QZBaseConnectionLocalizedMessages;

namespace {

constexpr ModuleLog logger = QZBaseConnectionLogger("QZBaseConnectionPopupHandler");

// Only the test is trimmed: a text of two spaces gives whenBlank, while " Hi " comes back with its
// spaces.
std::string Or(const std::string& text, const std::string& whenBlank) {
    return Trim(text).empty() ? whenBlank : text;
}

void ShowNotice(const std::string& message, Callback<> onClosed) {
    const QZGenericPopupConfiguration popup(message, Messages::OK(), HeaderIcons::Wibbet_Annoyed, "", false, false);
    QZGenericPopupManager::ShowPopup(popup, {nullptr, [onClosed] { onClosed(); }});
}

} // namespace

void QZBaseConnectionPopupHandler::Initialize(bool showConnectionScreen, bool canPlayOffline) {
    connectionScreenEnabled = showConnectionScreen;
    canGamePlayOffline = canPlayOffline;
}

void QZBaseConnectionPopupHandler::TryShowTryAgainPopup(const std::string& popupRequesterId,
                                                        const TryAgainConnectionPopupConfig& popupConfig) {
    // The callback runs before this call returns, and PopupShownCallback is not used, so a
    // requester must be ready to be called back in the middle of its own request.
    if (!connectionScreenEnabled) {
        popupConfig.TryAgainCallback(true);
        return;
    }
    const QZGenericPopupConfiguration popup(
        Or(popupConfig.Message, Messages::GenericTryAgainPopupMessage()), Messages::TryAgain(),
        canGamePlayOffline ? Or(popupConfig.CancelButtonText, Messages::Cancel()) : "", HeaderIcons::Wibbet_Annoyed,
        popupConfig.Watermark, false, false);
    // Listed before the popup is shown, so that an answer that comes at once finds its id to
    // erase. The other order would leave a stale id behind.
    activeAndPendingPopups[popupRequesterId].push_back(popup.PopupID);

    // Holds copies, since the config and the popup are locals of the request and the answer comes
    // later. The id goes before the answer is passed on, so a ClearPendingPopups from within the
    // answer does not close this popup again.
    const auto onClosed = [this, popupRequesterId, id = popup.PopupID,
                           answer = popupConfig.TryAgainCallback](bool tryAgain) {
        std::erase(activeAndPendingPopups[popupRequesterId], id);
        answer(tryAgain);
    };
    QZGenericPopupManager::ShowPopup(popup, {this, onClosed}, popupConfig.PopupShownCallback,
                                     {this, &QZBaseConnectionPopupHandler::HandleOnLinkTapped});
}

void QZBaseConnectionPopupHandler::HandleOnLinkTapped(const std::string& href) {
    if (href != OpenSettingsHrefId) return;
    logger.Info("Open app settings");
    if (const Ref<QZPermissionHandler> permissions = QZPermissionHandler::Instance()) permissions->ShowAppSettings();
}

void QZBaseConnectionPopupHandler::ClearPendingPopups(const std::string& popupRequesterId) {
    // Taking the list out of the map first means that an onClosed that runs during the loop cannot
    // erase from the list being walked.
    const auto entry = activeAndPendingPopups.extract(popupRequesterId);
    if (!entry) return;
    // The last first, so that none that waits comes on screen for a moment.
    for (auto id = entry.mapped().rbegin(); id != entry.mapped().rend(); ++id) QZGenericPopupManager::ClosePopup(*id);
}

void QZBaseConnectionPopupHandler::ShowAppMustClosePopup() {
    ShowNotice(Messages::AppMustCloseMessage(), {nullptr, &Engine::RequestQuit});
}

void QZBaseConnectionPopupHandler::ShowPartiallyOnlinePopup(Callback<> onPopupClosedAction) {
    ShowNotice(Messages::ServicesPartiallyOnlineMessage(), std::move(onPopupClosedAction));
}
