/*
 * Posts the SensorsData distinct id to a region-dependent backend address and keeps the channel
 * that comes back. SensorsDataBackendData starts the fetch on the shared component, which moves
 * from Fetching to Failed or Completed and raises one of its two events. Completed means that an
 * answer arrived, not that it was usable, so the events and the stored channel tell the outcome.
 */
#include "services/analytics/sensors_data/SensorsDataBackendData.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Json.h"
#include "engine/services/Url.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/data/QZBaseUIS.h"

namespace {

using State = SensorsDataBackendDataChannelsState;

// A reply without a code keeps the default of -1 and so never counts as a success.
constexpr int SuccessCode = 0;

void Write(std::string_view message) {
    QZLogger::Log(fmt::format("<color=blue>{}</color>", SensorsDataBackendDataChannel::ClassName), message);
}

} // namespace

void SensorsDataBackendDataChannelData::Describe(Type<SensorsDataBackendDataChannelData>& type) {
    type.Optional("channel", &SensorsDataBackendDataChannelData::channel);
}

void SensorsDataBackendDataChannelResponse::Describe(Type<SensorsDataBackendDataChannelResponse>& type) {
    using Record = SensorsDataBackendDataChannelResponse;
    // Fields missing from the reply keep their defaults, which is what lets the code check tell an
    // incomplete answer from a good one.
    type.Optional("code", &Record::code).Optional("msg", &Record::msg).Optional("data", &Record::data);
}

void SensorsDataBackendDataChannel::Describe(Type<SensorsDataBackendDataChannel>& type) {
    type.Base<Component>();
}

// The id is stored before the state check, so a call during a fetch changes the stored id while
// the running request still carries the earlier one. After Completed or Failed, a call starts a
// fresh request.
void SensorsDataBackendDataChannel::FetchData(std::string id) {
    distinctId = std::move(id);
    if (state == State::Fetching) return;
    dataRequestRetryCount = 0;
    state = State::Fetching;
    SendRequest();
}

void SensorsDataBackendDataChannel::SendRequest() {
    const BuildInformationData& build = QZBase::Instance()->RuntimeCoreData().buildInformationData;
    const std::string platform = ToLower(build.platform);
    const std::string body = "{\"distinctId\": " + QZAnalyticsRuntimeUtils::Quote(distinctId) + "}";
    Write(fmt::format("Request Body: {} |  Headers: x-app-platform: {} | x-app-version{} | x-app-identifier: {} | "
                      "x-app-api-version: {} | ",
                      body, platform, build.bundleVersion, build.bundleIdentifier,
                      SensorsDataBackendDataChannelAPI::APIVersion));
    const HttpHeaders headers{{"Content-Type", "application/json"},
                              {"x-app-platform", platform},
                              {"x-app-version", build.bundleVersion},
                              {"x-app-identifier", build.bundleIdentifier},
                              {"x-app-api-version", SensorsDataBackendDataChannelAPI::APIVersion}};
    const std::string url = QZBaseUIS::GetRegionBasedUrl() + SensorsDataBackendDataChannelAPI::FetchChannelsData;
    dataRequest = QZWebRequest(QZWebRequest::PostRequestConfiguration(url, headers, body, "application/json"),
                               {this, &SensorsDataBackendDataChannel::HandleOnRequestDone});
}

void SensorsDataBackendDataChannel::HandleOnRequestDone(const QZWebRequestResponseData& response) {
    // Once an answer has been taken, a further callback is dropped, so listeners don't hear a
    // second result.
    if (state == State::Completed) return;
    if (response.HasError) {
        Write(fmt::format("Unable to fetch the {} data, no more retrying.", response.CustomData));
        state = State::Failed;
        // A failed transfer has no backend code, so listeners get -1, the same value as for a
        // reply that can't be parsed.
        OnFetchChannelDataFailed.Raise(-1);
        return;
    }
    Write("SensorsData Channels Data fetched!");
    // Set before parsing: a reply with code 5, for example, leaves the state at Completed yet
    // raises the failure event with 5.
    state = State::Completed;

    SensorsDataBackendDataChannelResponse reply;
    try {
        reply = Json::Read<SensorsDataBackendDataChannelResponse>(response.TextData());
    } catch (const std::exception& error) {
        Write(fmt::format("Error trying to parse response from backend: {}", error.what()));
        // Clears whatever was read before the exception and brings the code back to -1, which
        // sends the flow past the success branch to the failure event.
        reply = {};
    }
    if (reply.code == SuccessCode) {
        // Takes the address reported with the response and falls back to the requested one when
        // that is empty.
        const Url address = Url::Parse(response.UriData.empty() ? response.RequestUrl : response.UriData);
        Write("Valid response received from: " + address.authority.value_or(""));
        fetchedDataUrl = address.ToString();
        channelData = reply.data;
        OnFetchChannelDataCompleted.Raise(channelData);
        return;
    }
    Write(
        fmt::format("Error received from backend data: {} - {} - {}", reply.code, reply.msg, Json::WriteValue(reply)));
    OnFetchChannelDataFailed.Raise(reply.code);
}

void SensorsDataBackendData::Initialize() {
    channel = SensorsDataBackendDataChannel::Instance();
    // GetDistinctId returns an empty string until collection is enabled, so this must run after
    // the manager has set its flag.
    channel->FetchData(QZAnalytics::Instance().SensorsData().GetDistinctId());
}

// Also empty after a failed fetch, because the channel is stored on success alone.
std::string SensorsDataBackendData::GetChannelData() const {
    return channel ? channel->ChannelData().channel : std::string();
}
