/*
 * Supplies the wording of the connection popups and their buttons. Each function hands its English
 * text to GetLocalizedMessage, which looks it up among the QZBase module's texts through the
 * language manager. Nothing is kept between calls, so a text is looked up again each time it is
 * asked for.
 */
#pragma once

#include "shell/framework/modules/QZBaseModuleKeys.h"
#include "shell/localisation/QZBaseLanguageManager.h"

/// The texts of the connection popups, in the app's language.
namespace QZBaseConnectionLocalizedMessages {

// The English sentence itself is the argument of the lookup, so even a small change of wording
// asks for a different text.
inline std::string GetLocalizedMessage(std::string_view message) {
    return QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZBase, message);
}

inline std::string ConnectToQZBackendFailedPopupMessage() {
    return GetLocalizedMessage("We encountered a problem connecting to our Kestova servers. Try again?");
}
// The link markup with its opensettings target is part of the text that is looked up, so it has to
// match there as well.
inline std::string ConnectToQZBackendFailedPopupOpenSettingsMessage() {
    return GetLocalizedMessage("Error connecting to server. Please open the <a href=opensettings>Settings app</a> to "
                               "check the app's Internet access permissions and try again.");
}
inline std::string GenericTryAgainPopupMessage() {
    return GetLocalizedMessage("We encountered a problem connecting to the internet. Try again?");
}
inline std::string AppMustCloseMessage() {
    return GetLocalizedMessage("There was a problem connecting to the internet and the app will need to close. Please "
                               "restart the app to try again.");
}
inline std::string ServicesPartiallyOnlineMessage() {
    return GetLocalizedMessage("There was a problem connecting to some online services, you can continue playing or "
                               "restart the app to try again.");
}
inline std::string TryAgain() {
    return GetLocalizedMessage("Try Again");
}
inline std::string PlayOffline() {
    return GetLocalizedMessage("Play Offline");
}
inline std::string Cancel() {
    return GetLocalizedMessage("Cancel");
}
inline std::string OK() {
    return GetLocalizedMessage("OK");
}

} // namespace QZBaseConnectionLocalizedMessages
