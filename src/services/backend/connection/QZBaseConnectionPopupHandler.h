#pragma once

#include "services/backend/connection/IConnectionInterface.h"

/// The popups that tell a parent about trouble with the connection.
class QZBaseConnectionPopupHandler : public Tracked {
public:
    static constexpr std::string_view OpenSettingsHrefId = "opensettings";

    void Initialize(bool showConnectionScreen, bool canPlayOffline);

    /// Without the connection screen, this answers "try again" at once.
    void TryShowTryAgainPopup(const std::string& popupRequesterId, const TryAgainConnectionPopupConfig& popupConfig);
    void ClearPendingPopups(const std::string& popupRequesterId);
    /// Closing it quits.
    void ShowAppMustClosePopup();
    void ShowPartiallyOnlinePopup(const Callback<>& onPopupClosedAction);

private:
    void HandleOnLinkTapped(const std::string& href);

    bool connectionScreenEnabled = false;
    bool canGamePlayOffline = false;
    std::map<std::string, std::vector<std::int64_t>> activeAndPendingPopups;
};
