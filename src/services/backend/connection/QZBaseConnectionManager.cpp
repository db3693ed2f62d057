/*
 * Decides whether the app starts online, partly online or offline. Backend data and the registered
 * modules report through events; each success or failure is recorded, and TryEvaluate decides once
 * the data is there and no module is still to report. Settle then publishes the state, closes the
 * overlay and sends the final analytics. Most handlers return at once when the state is no longer
 * pending, so late reports change nothing. Modules have to be registered while it is pending to
 * take part.
 */
#include "services/backend/connection/QZBaseConnectionManager.h"

#include "services/backend/connection/QZBaseConnectionAnalyticsLogger.h"
#include "services/backend/connection/QZBaseConnectionTime.h"
#include "shell/framework/QZBase.h"

namespace Analytics = QZBaseConnectionAnalyticsLogger;
namespace Events = QZBaseConnectionAnalyticsEvents;
using Manager = QZBaseConnectionManager;

namespace {

constexpr ModuleLog logger = QZBaseConnectionLogger("QZBaseConnectionManager");

QZBaseConnectionTime& Stopwatch() {
    return QZBaseConnectionTime::Instance();
}

} // namespace

void QZBaseConnectionManager::Initialize() {
    // A second call would add the handlers again, and each event would then be handled twice.
    if (std::exchange(isInitialized, true)) return;
    const BaseInformationData& base = QZBase::Instance()->RuntimeCoreData().baseInformationData;
    canGamePlayOffline = base.canPlayOffline;

    backendData.Initialize(base.showConnectionScreen);
    backendData.OnDataFetchingStarted.Add(this, &Manager::HandleOnDataFetchingStarted);
    backendData.OnReadyToGoOnline.Add(this, &Manager::HandleOnBackendDataReady);
    backendData.OnTryAgainPopupRequested.Add(this, &Manager::HandleOnTryAgainPopupRequested);
    backendData.OnFailedToConnectOnline.Add(this, &Manager::HandleOnBackendDataFailed);
    backendData.OnAllDataReceived.Add(this, [] {
        Analytics::LogDurationEvent(Events::ConnectionToQZBackendDurationEvent,
                                    Stopwatch().BackendDataFetchingDuration());
    });
    popupHandler.Initialize(base.showConnectionScreen, base.canPlayOffline);
    loadingOverlay.Initialize(base.showConnectionScreen);
}

void QZBaseConnectionManager::RegisterConnectionInterface(Ref<IConnectionInterface> connection) {
    // A connection that is already in the list is ignored, since it would be counted twice and its
    // handlers added twice. So is one that comes after the state has settled.
    if (!IsPending() || std::ranges::count(modules, connection, &Module::connection) > 0) return;
    // isOnline is left without a value, which means "not reported yet" and holds back the
    // evaluation.
    modules.push_back({connection, connection->TargetModuleKey(), ClassName(typeid(*connection))});

    connection->OnReadyToGoOnline.Add(this, &Manager::HandleOnModuleReady);
    connection->OnFailedToConnectOnline.Add(this, &Manager::HandleOnModuleFailed);
    connection->OnTryAgainPopupRequested.Add(this, &Manager::HandleOnTryAgainPopupRequested);
    connection->OnConnectionErrorOccurred.Add(this, [this](const std::string& error) {
        if (IsPending()) Analytics::LogErrorEvent(Events::ConnectionGenericErrorEvent, error);
    });
    // Has no pending check, unlike the error handler above, so a module can still have its
    // duration logged after the state has settled.
    connection->OnConnectionDurationAfterBackendDataEventRequested.Add(this, [](const std::string& eventName) {
        Analytics::LogDurationEvent(eventName, Stopwatch().TimeSinceBackendDataReceived());
    });
}

void QZBaseConnectionManager::ShowTryAgainPopup(const std::string& popupRequesterId,
                                                const TryAgainConnectionPopupConfig& config) {
    popupHandler.TryShowTryAgainPopup(popupRequesterId, config);
}

void QZBaseConnectionManager::ClearPendingPopups(const std::string& popupRequesterId) {
    popupHandler.ClearPendingPopups(popupRequesterId);
}

void QZBaseConnectionManager::HandleOnDataFetchingStarted() {
    // Starts the stopwatch first, because the overlay and the later reports take their times from
    // it.
    Stopwatch().StartTrackingConnection();
    loadingOverlay.ShowConnectionLoadingOverlay();
    stateChecker.StartChecking({this, &Manager::CheckConnectionState});
}

void QZBaseConnectionManager::HandleOnBackendDataReady() {
    if (!IsPending()) return;
    // Modules may report before the backend data arrives, so this can be the last missing piece
    // and has to trigger the evaluation as well.
    hasBackendData = true;
    Stopwatch().HandleOnBackendDataFetched();
    logger.Info("Data Fetching Succeeded after {} seconds.", Stopwatch().BackendDataFetchingDuration());
    TryEvaluate();
}

void QZBaseConnectionManager::HandleOnBackendDataFailed(Ref<IConnectionInterface>, const std::string& reason) {
    if (!IsPending()) return;
    logger.Info("Data Fetching Failed - {}", reason);
    // Raised while the state is still pending, so listeners hear of the failure before any offline
    // state is published.
    OnBackendDataFetchingFailed.Raise();
    if (canGamePlayOffline)
        Settle(QZBaseConnectionState::Offline);
    else
        PrepareToCloseApp();
}

void QZBaseConnectionManager::HandleOnTryAgainPopupRequested(Ref<IConnectionInterface> connection,
                                                             const TryAgainConnectionPopupConfig& config) {
    if (IsPending()) ShowTryAgainPopup(connection->TargetModuleKey(), config);
}

void QZBaseConnectionManager::HandleOnModuleReady(Ref<IConnectionInterface> connection) {
    if (!IsPending()) return;
    const std::string key = connection->TargetModuleKey();
    const int seconds = Stopwatch().TimeSinceBackendDataReceived();
    logger.Info("Connection Interface for {} connected online after: {} seconds.", key, seconds);
    // The event name is the module's key with the suffix, so a key "Chat" gives
    // "Chat_ConnectionDuration". The seconds count from the arrival of the backend data, not from
    // the start of the connection.
    Analytics::LogDurationEvent(key + Events::ModuleConnectionDurationEvent, seconds);
    Record(connection, true);
}

void QZBaseConnectionManager::HandleOnModuleFailed(Ref<IConnectionInterface> connection, const std::string& reason) {
    if (!IsPending()) return;
    logger.Info("Connection interface for {} failed to connect online after: {} seconds.",
                connection->TargetModuleKey(), Stopwatch().TimeSinceBackendDataReceived());
    Analytics::LogErrorEvent(Events::ConnectionModuleFailedToLaunchOnline, reason);
    Record(connection, false);
}

void QZBaseConnectionManager::Record(Ref<IConnectionInterface> connection, bool isOnline) {
    for (Module& module : modules)
        if (module.connection == connection) module.isOnline = isOnline;
    // The module has given its answer, so its waiting try-again popups are withdrawn before the
    // result is judged. They are found by the same key under which they were requested.
    ClearPendingPopups(connection->TargetModuleKey());
    TryEvaluate();
}

void QZBaseConnectionManager::TryEvaluate() {
    const auto hasReported = [](const Module& module) { return module.isOnline.has_value(); };
    // The exchange stands last so that hasEvaluated is set just when the other conditions hold.
    // Placed earlier, it would mark the first incomplete attempt as done and no decision would
    // follow. It also keeps onlineModules from being filled twice while the partial popup is open.
    if (!hasBackendData || !std::ranges::all_of(modules, hasReported) || std::exchange(hasEvaluated, true)) return;
    Stopwatch().StopTrackingConnection();
    for (const Module& module : modules)
        if (*module.isOnline) onlineModules.push_back(module.key);

    // With three modules, three online settle as AllServicesOnline. Two online show the partial
    // popup if offline play is allowed and otherwise lead to closing the app. None online means
    // Offline where that is allowed. With no modules registered, 0 equals 0 and the backend data
    // alone is enough.
    if (onlineModules.size() == modules.size())
        Settle(QZBaseConnectionState::AllServicesOnline);
    else if (!canGamePlayOffline)
        PrepareToCloseApp();
    else if (onlineModules.empty())
        Settle(QZBaseConnectionState::Offline);
    else
        popupHandler.ShowPartiallyOnlinePopup({this, [this] { Settle(QZBaseConnectionState::PartiallyOnline); }});
}

// Takes effect once: the state changes before listeners are told, so a handler that calls back
// into this class finds it settled already.
void QZBaseConnectionManager::Settle(QZBaseConnectionState state) {
    if (!IsPending()) return;
    const bool isOnline = state != QZBaseConnectionState::Offline;
    const int seconds = Stopwatch().ConnectionDuration();
    if (isOnline) logger.Info("Total Connection Duration: {} seconds.", seconds);
    logger.Info("Setting Global Connection State To: {}", EnumName(state));
    connectionState = state;

    loadingOverlay.CloseConnectionLoadingOverlay();
    OnConnectionStatusUpdated.Raise(state);
    LogFinalAnalytics();
    if (isOnline) Analytics::LogDurationEvent(Events::ConnectionDurationEvent, seconds);
    stateChecker.StopChecking();
    // Must run before the modules are cleared, since it reads the list to name those that are
    // unfinished. The periodic checker is stopped first, which makes this the closing check.
    CheckConnectionState(isOnline ? CheckType::Online : CheckType::Offline);
    modules.clear();
}

// Does not go through Settle, so no connection state is published on this path and the session's
// popup count has to be logged here.
void QZBaseConnectionManager::PrepareToCloseApp() {
    LogFinalAnalytics();
    popupHandler.ShowAppMustClosePopup();
}

void QZBaseConnectionManager::LogFinalAnalytics() const {
    // Sends nothing when no try-again popup was shown, so the event never carries a zero.
    if (const int count = backendData.TryAgainPopupShowCount(); count > 0)
        Analytics::LogEvent(Events::ConnectionToQZBackendFailedPopupPerSessionEvent,
                            Data::Map({{Events::PopupCountParam, count}}));
}

// Serves both the state checker and the final report in Settle. A module that has not reported and
// one that failed are both listed as unfinished, by class name and not by key.
void QZBaseConnectionManager::CheckConnectionState(CheckType checkType) {
    std::vector<std::string> unfinished;
    for (const Module& module : modules)
        if (!module.isOnline.value_or(false)) unfinished.push_back(module.typeName);
    const std::string names = unfinished.empty() ? Events::ConnectionStateAllDoneValue : Join(unfinished, ", ");
    Analytics::LogEvent(Events::ConnectionStateCheckEvent,
                        Data::Map({{Events::ConnectionStateCheckTypeParam, EnumName(checkType)},
                                   {Events::ConnectionStateUnfinishedModuleParam, names}}));
}
