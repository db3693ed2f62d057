#pragma once

#include "services/backend/connection/IConnectionInterface.h"

/// Follows the fetch of the backend's data, and has it repeated, by the user's choice or in the background.
class QZBaseDataFetchingConnectionInterface : public IConnectionInterface {
public:
    static constexpr int MaxDataFetchingAttempts = 6;

    void Initialize(bool showConnectionScreen);
    std::string TargetModuleKey() const override;
    int TryAgainPopupShowCount() const { return tryAgainPopupShowCount; }
    bool ReceivedData() const { return receivedData; }

    /// For the first fetch only.
    Event<> OnDataFetchingStarted;
    Event<> OnAllDataReceived;

private:
    void HandleOnDataFetchStarted();
    void HandleOnDataFetched() { OnReadyToGoOnline.Raise(this); }
    void HandleOnDataFetchFailure(int code);
    void HandleOnDataFetchNotAllowed() { GiveUp(QZBaseConnectionErrors::DataFetchNotAllowed); }
    void HandleOnAllDataReceived();
    void RequestTryAgainPopup(int code);
    void HandleOnTryAgainPopupClosed(bool tryAgain);
    void GiveUp(const std::string& reason);
    void StopFollowingTheFetch();

    bool showScreenEnabled = false;
    bool isDataFetchingBeingTracked = false;
    bool receivedData = false;
    int dataFetchingAttempts = 0;
    int tryAgainPopupShowCount = 0;
};
