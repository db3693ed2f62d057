/*
 * Turns the aggregator's fetch events into the events of a connection interface. After a failed
 * fetch it asks for a try-again popup when the connection screen is enabled, and otherwise
 * requests the fetch again in the background until the limit is reached. Giving up and receiving
 * all data both end the subscriptions to the fetch, so later fetch events have no effect here.
 */
#include "services/backend/connection/QZBaseDataFetchingConnectionInterface.h"

#include "common/events/FrameworkEvents.h"
#include "engine/device/Device.h"
#include "services/backend/connection/QZBaseConnectionAnalyticsLogger.h"
#include "services/backend/connection/QZBaseConnectionLocalizedMessages.h"

namespace Analytics = QZBaseConnectionAnalyticsLogger;
namespace Events = QZBaseConnectionAnalyticsEvents;
namespace Messages = QZBaseConnectionLocalizedMessages;
using Hub = QZBaseEventAggregator;
using Interface = QZBaseDataFetchingConnectionInterface;

namespace {

constexpr ModuleLog logger = QZBaseConnectionLogger("QZBaseDataFetchingConnectionInterface");

} // namespace

void QZBaseDataFetchingConnectionInterface::Initialize(bool showConnectionScreen) {
    showScreenEnabled = showConnectionScreen;
    Hub::GetEvent<OnDataFetchStartedEvent>().Subscribe(this, &Interface::HandleOnDataFetchStarted);
    Hub::GetEvent<OnDataFetchFailureEvent>().Subscribe(this, &Interface::HandleOnDataFetchFailure);
    Hub::GetEvent<OnDataFetchedEvent>().Subscribe(this, &Interface::HandleOnDataFetched);
    Hub::GetEvent<OnDataFetchNotAllowedEvent>().Subscribe(this, &Interface::HandleOnDataFetchNotAllowed);
    Hub::GetEvent<OnAllDataReceivedEvent>().Subscribe(this, &Interface::HandleOnAllDataReceived);
}

// OnAllDataReceivedEvent stays subscribed, so data that still arrives after giving up sets
// receivedData and is passed on.
void QZBaseDataFetchingConnectionInterface::StopFollowingTheFetch() {
    Hub::GetEvent<OnDataFetchStartedEvent>().Unsubscribe(this, &Interface::HandleOnDataFetchStarted);
    Hub::GetEvent<OnDataFetchFailureEvent>().Unsubscribe(this, &Interface::HandleOnDataFetchFailure);
    Hub::GetEvent<OnDataFetchedEvent>().Unsubscribe(this, &Interface::HandleOnDataFetched);
    Hub::GetEvent<OnDataFetchNotAllowedEvent>().Unsubscribe(this, &Interface::HandleOnDataFetchNotAllowed);
}

std::string QZBaseDataFetchingConnectionInterface::TargetModuleKey() const {
    return QZBaseModuleKeys::QZBase;
}

void QZBaseDataFetchingConnectionInterface::HandleOnDataFetchStarted() {
    // The flag is set in the same step as it is tested, so a repeated fetch does not raise the
    // event again.
    if (!std::exchange(isDataFetchingBeingTracked, true)) OnDataFetchingStarted.Raise();
}

void QZBaseDataFetchingConnectionInterface::HandleOnAllDataReceived() {
    // Set before the event is raised, so that its listeners already read ReceivedData as true.
    receivedData = true;
    StopFollowingTheFetch();
    OnAllDataReceived.Raise();
}

void QZBaseDataFetchingConnectionInterface::HandleOnDataFetchFailure(int code) {
    // Logged for each failure, whether or not another fetch follows. Code 503 goes out as
    // "QZBackend_503".
    Analytics::LogErrorEvent(Events::ConnectionToQZBackendErrorEvent, fmt::format("QZBackend_{}", code));
    if (showScreenEnabled) {
        RequestTryAgainPopup(code);
    } else if (dataFetchingAttempts >= MaxDataFetchingAttempts) {
        logger.Info("Data fetching retry limit reached, no more retrying, going offline.");
        GiveUp(QZBaseConnectionErrors::ConnectToQZBackendFailed);
    } else {
        // The count goes up inside this log call, so removing the line would make the retries
        // endless. Failures one to six find 0 to 5, raise it to at most 6 and request a fetch; the
        // seventh finds 6 and gives up. The count is not reset in between.
        logger.Info("Data fetching failed, will retry in background. Retry Count: {}", ++dataFetchingAttempts);
        Hub::GetEvent<OnDataReFetchRequestedEvent>().Publish();
    }
}

void QZBaseDataFetchingConnectionInterface::RequestTryAgainPopup(int code) {
    TryAgainConnectionPopupConfig config;
    // On iOS the first popup has the plain message and those after it the one about the settings.
    // Other platforms keep the plain one.
    config.Message = tryAgainPopupShowCount > 0 && Device::IsIOS()
                         ? Messages::ConnectToQZBackendFailedPopupOpenSettingsMessage()
                         : Messages::ConnectToQZBackendFailedPopupMessage();
    config.Watermark = QZBaseConnectionErrors::DataFetchingErrorPrefix + std::to_string(code);
    config.PopupReason = QZBaseConnectionErrors::ConnectToQZBackendFailed;
    config.CancelButtonText = Messages::PlayOffline();
    config.TryAgainCallback = {this, &Interface::HandleOnTryAgainPopupClosed};
    // Counted when the popup is shown and not when it is requested, so a request that still waits
    // does not change the next message.
    config.PopupShownCallback = {this, [this] {
                                     ++tryAgainPopupShowCount;
                                     Analytics::LogEvent(Events::ConnectionToQZBackendFailedPopupEvent);
                                 }};
    OnTryAgainPopupRequested.Raise(this, config);
}

void QZBaseDataFetchingConnectionInterface::HandleOnTryAgainPopupClosed(bool tryAgain) {
    if (tryAgain) {
        Hub::GetEvent<OnDataReFetchRequestedEvent>().Publish();
        return;
    }
    // A refusal counts as choosing offline mode: it is logged with its own reason, and no further
    // fetch is requested.
    const std::string reason = QZBaseConnectionErrors::ConnectToQZBackendCanceledByUser;
    Analytics::LogErrorEvent(Events::ConnectionOfflineModeSelectedEvent, reason);
    GiveUp(reason);
}

void QZBaseDataFetchingConnectionInterface::GiveUp(const std::string& reason) {
    // Unsubscribing comes first, so that a late fetch failure cannot report this connection as
    // failed a second time.
    StopFollowingTheFetch();
    OnFailedToConnectOnline.Raise(this, reason);
}
