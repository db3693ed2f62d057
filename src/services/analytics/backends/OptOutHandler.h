#pragma once

#include "engine/Prelude.h"
#include "services/backend/requests/QZWebRequest.h"

/// The erasure endpoints' answer.
struct OptOutResponseData {
    static void Describe(Type<OptOutResponseData>& type);

    int code = 0;
};

/// Asks the maker's backend to erase what a service holds of this user. Kinds of it build the request.
class OptOutHandler : public Tracked {
public:
    virtual ~OptOutHandler() = default;

    /// True when the backend answered with code 0 (or none). A failed transfer is no success, whatever its body.
    void OptOut(Callback<bool> onComplete);

protected:
    /// None when the request cannot be built.
    virtual std::optional<QZWebRequest::PostRequestConfiguration> GetPostRequestConfig() const = 0;
    virtual std::string_view ClassName() const = 0;

private:
    void HandleOnRequestDone(const QZWebRequestResponseData& response);

    Callback<bool> optOutCompleteCallback;
    QZWebRequest optOutRequest;
};
