/*
 * Gathers what the backend's data fetch and the registered modules report into one state, which
 * starts as Pending and which callers read through ConnectionState or follow through
 * OnConnectionStatusUpdated. Popup requests carry the id of their requester, so that one
 * requester's popups can be cleared without closing those of another. The fetch interface, popup
 * handler, overlay and checker are held by value and so live exactly as long as the manager.
 */
#pragma once

#include "services/backend/connection/QZBaseConnectionLoadingOverlay.h"
#include "services/backend/connection/QZBaseConnectionPopupHandler.h"
#include "services/backend/connection/QZBaseConnectionStateChecker.h"
#include "services/backend/connection/QZBaseDataFetchingConnectionInterface.h"

NAMED_ENUM(QZBaseConnectionState, Pending, AllServicesOnline, PartiallyOnline, Offline);

/// Decides once, during the start-up, whether the app is online.
class QZBaseConnectionManager : public Tracked {
public:
    static QZBaseConnectionManager& Instance() { return RunValue<QZBaseConnectionManager>(); }

    void Initialize();
    QZBaseConnectionState ConnectionState() const { return connectionState; }

    /// Only while the state is pending. The decision then waits for its report too.
    void RegisterConnectionInterface(Ref<IConnectionInterface> connection);
    // False means only that the key is not in the list, so it does not tell a failed module from a
    // key that nobody registered.
    bool IsModuleOnline(std::string_view moduleKey) const { return Contains(onlineModules, moduleKey); }

    void ShowTryAgainPopup(const std::string& popupRequesterId, const TryAgainConnectionPopupConfig& config);
    void ClearPendingPopups(const std::string& popupRequesterId);

    Event<QZBaseConnectionState> OnConnectionStatusUpdated;
    Event<> OnBackendDataFetchingFailed;

private:
    using CheckType = QZBaseConnectionStateChecker::CheckType;

    struct Module {
        Ref<IConnectionInterface> connection;
        std::string key;
        std::string typeName;
        /// None until it has reported.
        std::optional<bool> isOnline;
    };

    // The other three values are outcomes, so this also tells whether a connection may still be
    // registered.
    bool IsPending() const { return connectionState == QZBaseConnectionState::Pending; }
    void HandleOnDataFetchingStarted();
    void HandleOnBackendDataReady();
    void HandleOnBackendDataFailed(Ref<IConnectionInterface>, const std::string& reason);
    void HandleOnTryAgainPopupRequested(Ref<IConnectionInterface> connection,
                                        const TryAgainConnectionPopupConfig& config);
    void HandleOnModuleReady(Ref<IConnectionInterface> connection);
    void HandleOnModuleFailed(Ref<IConnectionInterface> connection, const std::string& reason);
    void Record(Ref<IConnectionInterface> connection, bool isOnline);
    void TryEvaluate();
    void Settle(QZBaseConnectionState state);
    void PrepareToCloseApp();
    void LogFinalAnalytics() const;
    // The checker's timer passes FirstTime after 10 seconds and SecondTime after 20. Offline and
    // Online never come from that timer.
    void CheckConnectionState(CheckType checkType);

    QZBaseConnectionState connectionState = QZBaseConnectionState::Pending;
    QZBaseDataFetchingConnectionInterface backendData;
    QZBaseConnectionPopupHandler popupHandler;
    QZBaseConnectionLoadingOverlay loadingOverlay;
    QZBaseConnectionStateChecker stateChecker;
    std::vector<Module> modules;
    std::vector<std::string> onlineModules;
    bool canGamePlayOffline = false;
    bool isInitialized = false;
    bool hasBackendData = false;
    bool hasEvaluated = false;
};
