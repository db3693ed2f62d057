#pragma once

#include "engine/Prelude.h"
#include "services/backend/requests/QZWebRequest.h"

/// The distribution channel to which the maker's backend assigns a SensorsData user.
struct SensorsDataBackendDataChannelData {
    static void Describe(Type<SensorsDataBackendDataChannelData>& type);

    std::string channel;
};

struct SensorsDataBackendDataChannelResponse {
    static void Describe(Type<SensorsDataBackendDataChannelResponse>& type);

    /// -1 when the answer has none.
    int code = -1;
    std::string msg;
    SensorsDataBackendDataChannelData data;
};

namespace SensorsDataBackendDataChannelAPI {
inline constexpr char APIVersion[] = "1";
inline constexpr char FetchChannelsData[] = "/ns/app/channel";
} // namespace SensorsDataBackendDataChannelAPI

NAMED_ENUM(SensorsDataBackendDataChannelsState, None, Fetching, Retrying, Failed, Completed);

/// Asks the maker's backend, once, which channel the SensorsData user belongs to. A failed transfer is final.
class SensorsDataBackendDataChannel : public Component {
public:
    static constexpr std::string_view ClassName = "SensorsDataBackendDataChannel";
    static constexpr float DataRequestRetryPeriod = 2; // seconds
    static constexpr int DataRequestRetryLimit = 0;

    static void Describe(Type<SensorsDataBackendDataChannel>& type);
    static Ref<SensorsDataBackendDataChannel> Instance() { return KeptSingleton<SensorsDataBackendDataChannel>(); }

    /// Does nothing while a fetch runs, but keep the id.
    void FetchData(std::string distinctId);

    bool IsCompleted() const { return state == SensorsDataBackendDataChannelsState::Completed; }
    bool IsFetching() const {
        return state == SensorsDataBackendDataChannelsState::Fetching ||
               state == SensorsDataBackendDataChannelsState::Retrying;
    }
    SensorsDataBackendDataChannelsState State() const { return state; }
    const std::string& FetchedDataUrl() const { return fetchedDataUrl; }
    const SensorsDataBackendDataChannelData& ChannelData() const { return channelData; }

    Event<const SensorsDataBackendDataChannelData&> OnFetchChannelDataCompleted;
    /// With -1 or the backend's code.
    Event<int> OnFetchChannelDataFailed;

private:
    void SendRequest();
    void HandleOnRequestDone(const QZWebRequestResponseData& response);

    SensorsDataBackendDataChannelsState state = SensorsDataBackendDataChannelsState::None;
    std::string fetchedDataUrl;
    int dataRequestRetryCount = 0;
    QZWebRequest dataRequest;
    std::string distinctId;
    SensorsDataBackendDataChannelData channelData;
};

/// The SensorsData manager's handle on the channel fetch.
class SensorsDataBackendData {
public:
    /// Fetches the channel of the present distinct id.
    void Initialize();
    /// Empty until the backend has answered.
    std::string GetChannelData() const;

private:
    Ref<SensorsDataBackendDataChannel> channel;
};
