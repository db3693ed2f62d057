#pragma once

#include "engine/Prelude.h"

/// The vendor's opt-out status service's answer. Only `status.optOut` matters.
struct OptOutResponse {
    struct RequestData {
        static void Describe(Type<RequestData>& type);
        std::string date;
    };
    struct OptOutStatus {
        static void Describe(Type<OptOutStatus>& type);
        bool optOut = false;
        bool analyticsEnabled = false;
        bool deviceStatsEnabled = false;
        bool limitUserTracking = false;
        bool performanceReportingEnabled = false;
    };
    static void Describe(Type<OptOutResponse>& type);

    RequestData request;
    OptOutStatus status;
};

/// Who asks the status service.
struct UserPostData {
    std::string appid;
    std::string userid;
    std::int64_t sessionid = 0;
    std::string platform;
    std::uint32_t platformid = 0;
    std::string sdk_ver;
    bool debug_device = false;
    std::string deviceid;
    std::string plugin_ver;
};

/// Lives for one opt-out from engine analytics: it waits for the player to come back from the privacy page, and
/// asks the vendor whether the opt-out took effect.
class StagioAnalyticsOptOutHelper : public Component {
public:
    static constexpr char kVersion[] = "3.0.0";
    static constexpr char kVersionString[] = "DataPrivacyPackage/3.0.0";
    static constexpr char StatusPath[] = "/player/opt_out";

    static void Describe(Type<StagioAnalyticsOptOutHelper>& type);
    static Ref<StagioAnalyticsOptOutHelper> Create();

    /// Replaces the one before; called once, at the next resume.
    void AddAppReturnedToForegroundActionListener(Callback<> listener);
    /// Not opted out when the service cannot be reached or read.
    void FetchOptOutStatus(Callback<bool> onStatus);

    static UserPostData GetUserData();
    static std::string GetUserAgent();
    /// The status request's address; empty while the service's address is not set.
    static std::string StatusUrl(const UserPostData& user);

    void OnAppPaused(bool paused) override;

private:
    Callback<> appReturnedToForegroundActionListener;
};
