/*
 * Shows and closes the loading popup around the connection and measures how long it could be seen.
 * The time starts at the starter's release event, not when the popup is requested, and ends at the
 * close. With the connection screen disabled in Initialize, none of the later calls do anything.
 */
#include "services/backend/connection/QZBaseConnectionLoadingOverlay.h"

#include "services/backend/connection/QZBaseConnectionAnalyticsLogger.h"
#include "services/backend/connection/QZBaseConnectionTime.h"
#include "shell/framework/proxies/QZBaseStarterProxyManager.h"
#include "shell/ui/popups/QZLoadingPopup.h"

namespace Analytics = QZBaseConnectionAnalyticsLogger;
namespace Events = QZBaseConnectionAnalyticsEvents;

namespace {

constexpr char AccessPoint[] = "QZBaseConnectionLoadingOverlay";

} // namespace

void QZBaseConnectionLoadingOverlay::Initialize(bool showConnectionScreen) {
    connectionScreenEnabled = showConnectionScreen;
    if (connectionScreenEnabled)
        QZBaseStarterProxyManager::Instance().OnReleaseStart.Bind(
            this, &QZBaseConnectionLoadingOverlay::HandleOnReleaseStart);
}

void QZBaseConnectionLoadingOverlay::HandleOnReleaseStart() {
    // Unbinds itself, so a later release event cannot move the start time.
    QZBaseStarterProxyManager::Instance().OnReleaseStart.RemoveAll(this);
    visibleSince = QZBaseConnectionTime::Instance().ConnectionDuration();
}

void QZBaseConnectionLoadingOverlay::ShowConnectionLoadingOverlay() {
    if (connectionScreenEnabled) QZLoadingPopup::ShowPopup(AccessPoint);
}

void QZBaseConnectionLoadingOverlay::CloseConnectionLoadingOverlay() {
    if (!connectionScreenEnabled) return;
    QZLoadingPopup::ClosePopup(AccessPoint);
    // The close can come before the release event. Without this the handler would still run later
    // and set a start time for an overlay that is gone.
    QZBaseStarterProxyManager::Instance().OnReleaseStart.RemoveAll(this);
    // Takes the start time and resets it in one step. Uncovered at 4 seconds and closed at 9, the
    // overlay reports 5; with no start time it is reported as not seen.
    if (const auto since = std::exchange(visibleSince, std::nullopt))
        Analytics::LogDurationEvent(Events::ConnectionScreenVisibleDurationEvent,
                                    QZBaseConnectionTime::Instance().ConnectionDuration() - *since);
    else
        Analytics::LogEvent(Events::ConnectionScreenNotSeenEvent);
}
