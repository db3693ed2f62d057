#pragma once

#include "engine/Prelude.h"

struct ConnectionPopupConfig {
    std::string Message;
    std::string Watermark;
    std::string PopupReason;
};

struct TryAgainConnectionPopupConfig : ConnectionPopupConfig {
    /// With true for "Try Again".
    Callback<bool> TryAgainCallback;
    Callback<> PopupShownCallback;
    std::string CancelButtonText;
};

namespace QZBaseConnectionErrors {
inline constexpr char DataFetchingErrorPrefix[] = "BaseCDF";
inline constexpr char ConnectToQZBackendFailed[] = "ConnectToQZBackendFailed";
inline constexpr char ConnectToQZBackendCanceledByUser[] = "ConnectToQZBackendCanceledByUser";
inline constexpr char DataFetchNotAllowed[] = "DataFetchNotAllowed";
} // namespace QZBaseConnectionErrors

/// An online service that has a say in whether the app starts online.
class IConnectionInterface : public Tracked {
public:
    virtual std::string TargetModuleKey() const = 0;

    Event<Ref<IConnectionInterface>> OnReadyToGoOnline;
    Event<const std::string&> OnConnectionErrorOccurred;
    Event<Ref<IConnectionInterface>, const TryAgainConnectionPopupConfig&> OnTryAgainPopupRequested;
    /// With the reason.
    Event<Ref<IConnectionInterface>, const std::string&> OnFailedToConnectOnline;
    /// With the name of the analytics event.
    Event<const std::string&> OnConnectionDurationAfterBackendDataEventRequested;
};
