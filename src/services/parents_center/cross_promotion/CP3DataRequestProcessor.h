#pragma once

#include "services/backend/requests/QZWebRequest.h"
#include "services/parents_center/cross_promotion/CP3Data.h"

/// Fetches the icons of the promoted apps, from the file cache where it can and else from their addresses.
class CP3DataRequestProcessor : public Tracked {
public:
    static constexpr std::string_view CacheKey = "QZCrosspromotion3";

    /// The text after the address's last "/".
    static std::string FileNameOf(std::string_view address);

    void Initialize();
    /// Answers once through OnRequestComplete, in a later frame or at once, unless it is requested again or stopped
    /// before that.
    void RequestIcon(const CP3IconData& iconData);
    /// Nothing more is heard of the icons requested so far.
    void StopAllRequests();

    /// With the icon's bytes, or none when it could not be had.
    Event<const CP3IconData&, const std::optional<std::string>&> OnRequestComplete;

private:
    struct Active {
        int number = 0;
        /// Empty while the icon is read from the cache.
        QZWebRequest request;
    };

    /// Whether the request of that number still waits for its answer. It waits no longer.
    bool Settle(const std::string& appBundleId, int number);
    void Complete(const CP3IconData& iconData, const std::optional<std::string>& bytes);
    void HandleOnIconDownloaded(const CP3IconData& iconData, int number, const QZWebRequestResponseData& response);

    /// By app. A cache read cannot be stopped, so an answer whose number is not here is not heard.
    std::map<std::string, Active> activeRequests;
    int requestsMade = 0;
};
