#include "services/parents_center/wechat/data/QZWeChatDataRequestProcessor.h"

#include "engine/data/Json.h"
#include "engine/services/Url.h"
#include "services/backend/cache/QZBaseCacher.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "services/parents_center/wechat/data/QZWeChatData.h"
#include "services/parents_center/wechat/data/QZWeChatDataUtils.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"

namespace {

constexpr auto Logger = QZWeChatLogger(QZWeChatDataRequestProcessor::ClassName);
constexpr int StatusOk = 200;
const std::string CacheKey(QZWeChatDataRequestProcessor::ModuleKey);

/// Hands the callback its answer after the request is forgotten, so that the callback may start the next one.
void Answer(Callback<const std::string&>& callback, const std::string& answer) {
    std::exchange(callback, {})(answer);
}

} // namespace

// The popup's picture

void QZWeChatDataRequestProcessor::RequestPopupImage(Text url) {
    if (popupImageWebRequest) {
        popupImageWebRequest.OnRequestDone().RemoveAll(this);
        std::exchange(popupImageWebRequest, {}).StopRequest();
    }
    const size_t lastSlash = url.rfind('/');
    popupImageFileName = lastSlash == url.npos ? url : url.substr(lastSlash + 1);
    if (url.empty()) {
        Logger.Error("Popup Image URL is empty or NULL, please check the backend configuration!");
        return;
    }
    const Ref<QZBaseCacher> cacher = QZBaseCacher::Instance();
    if (cacher->IsCached(CacheKey, popupImageFileName)) {
        Logger.Info("Reading from cache for popup image.");
        cacher->ReadFromCache(CacheKey, popupImageFileName,
                              {this, &QZWeChatDataRequestProcessor::HandleOnPopupImageRead});
        return;
    }
    popupImageWebRequest = QZWebRequest(QZWebRequest::GetRequestConfiguration(url),
                                        {this, &QZWeChatDataRequestProcessor::HandleOnPopupImageRequestDone});
}

void QZWeChatDataRequestProcessor::HandleOnPopupImageRead(const std::optional<std::string>& bytes) {
    if (bytes && !bytes->empty()) SendOnPopupImageRequestCompleteEvent(*bytes);
}

void QZWeChatDataRequestProcessor::HandleOnPopupImageRequestDone(const QZWebRequestResponseData& response) {
    popupImageWebRequest = {};
    if (response.HasError || response.BinaryData().empty()) {
        Logger.Error("Popup Image Request Failed With Code: {}", response.ResponseCode);
        return;
    }
    Logger.Info("Popup image has been downloaded");
    // A name that the cache refuses only costs the download next time.
    QZBaseCacher::Instance()->WriteToCache(CacheKey, popupImageFileName, response.BinaryData());
    SendOnPopupImageRequestCompleteEvent(response.BinaryData());
}

void QZWeChatDataRequestProcessor::SendOnPopupImageRequestCompleteEvent(Text bytes) {
    OnPopupImageRequestComplete.Raise(bytes);
}

// The user's data

std::string QZWeChatDataRequestProcessor::UserDataUrl(Text userBackendURL, Text openID) {
    const std::string& bundleId = QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleIdentifier;
    return QZWebRequestUtils::AddParametersToUrl(userBackendURL, {{"openId", openID}, {"bundleId", bundleId}});
}

std::optional<std::string> QZWeChatDataRequestProcessor::SubscribeUrl(Text userBackendURL) {
    Url url = Url::Parse(userBackendURL);
    const size_t lastSlash = url.path.rfind('/');
    if (!url.IsWeb() || lastSlash == url.path.npos) return std::nullopt;
    url.path = url.path.substr(0, lastSlash) + std::string(SendOpenIDAndURLToBackendURLParameters);
    url.query.clear();
    url.fragment.clear();
    return url.ToString();
}

void QZWeChatDataRequestProcessor::RequestUserFollowingData(Text userBackendURL, Text openID, AnswerCallback callback) {
    if (userDataWebRequest) {
        userDataWebRequest.OnRequestDone().RemoveAll(this);
        std::exchange(userDataWebRequest, {}).StopRequest();
        // Its caller still hears once, so that a subscription that waited for it does not wait for ever.
        Answer(userDataRequestCallback, "");
    }
    userDataRequestCallback = std::move(callback);
    userDataWebRequest = QZWebRequest(QZWebRequest::GetRequestConfiguration(UserDataUrl(userBackendURL, openID)),
                                      {this, &QZWeChatDataRequestProcessor::HandleOnUserDataRequestDone});
}

void QZWeChatDataRequestProcessor::HandleOnUserDataRequestDone(const QZWebRequestResponseData& response) {
    userDataWebRequest = {};
    const bool isOk = response.ResponseCode == StatusOk && !response.HasError;
    const std::string json = isOk ? response.TextData() : "";
    const std::string message = fmt::format("User Data Request Done With Code: {} Response JSON: {}",
                                            response.ResponseCode, QZWebRequestUtils::MaskBody(json));
    if (isOk)
        Logger.Info("{}", message);
    else
        Logger.Error("{}", message);
    Answer(userDataRequestCallback, json);
}

// The subscription

void QZWeChatDataRequestProcessor::RequestUserDataAfterAuthorization(Text userBackendURL, Text openID, Text h5URL,
                                                                     AnswerCallback callback) {
    if (sendOpenIDAndURLToBackendWebRequest) {
        sendOpenIDAndURLToBackendWebRequest.OnRequestDone().RemoveAll(this);
        std::exchange(sendOpenIDAndURLToBackendWebRequest, {}).StopRequest();
        EndSubscription("");
    }
    const std::optional<std::string> address = SubscribeUrl(userBackendURL);
    if (!address) {
        Logger.Error("The user back-end's address has no place for the subscription: {}",
                     QZWebRequestUtils::MaskUrl(userBackendURL));
        return callback("");
    }
    this->userBackendURL = userBackendURL;
    this->openID = openID;
    sendOpenIDAndURLToBackendWebRequestCallback = std::move(callback);

    const QZWeChatSendOpenIDAndURLToBackendRequestData body{
        .bundleId = OddmereApplicationLinkerHelper::GetAppURL(OddmereGameName::GameName()),
        .openId = openID,
        .templateId = QZBase::Instance()->RuntimeCoreData().weChatInformationData.weChatTemplateID,
        .url = h5URL,
        .platform = QZBaseRuntimePlatformHelper::GetTargetPlatformString()};
    constexpr std::string_view JsonType = "application/json";
    sendOpenIDAndURLToBackendWebRequest =
        QZWebRequest(QZWebRequest::PostRequestConfiguration(*address, {{"Content-Type", std::string(JsonType)}},
                                                            Json::WriteValue(body), std::string(JsonType)),
                     {this, &QZWeChatDataRequestProcessor::HandleOnSendOpenIdAndUrlToBackendRequestDone});
}

void QZWeChatDataRequestProcessor::HandleOnSendOpenIdAndUrlToBackendRequestDone(
    const QZWebRequestResponseData& response) {
    sendOpenIDAndURLToBackendWebRequest = {};
    if (response.ResponseCode != StatusOk || response.HasError) {
        Logger.Error("Send openID and url to back-end Request Failed With Code: {}", response.ResponseCode);
        return EndSubscription("");
    }
    std::optional<QZWeChatSendOpenIDAndURLToBackendResponseData> answer;
    QZWeChatDataUtils::SetDataFromJSON(answer, response.TextData());
    Logger.Info("Got response for send openID and url to back-end : {} {}",
                answer && answer->code ? std::to_string(*answer->code) : "none",
                QZWebRequestUtils::MaskBody(response.TextData()));
    if (!answer || answer->code != 0 || !answer->data) return EndSubscription("");

    const std::string address = std::exchange(userBackendURL, {});
    const std::string id = std::exchange(openID, {});
    RequestUserFollowingData(address, id, std::exchange(sendOpenIDAndURLToBackendWebRequestCallback, {}));
}

void QZWeChatDataRequestProcessor::EndSubscription(Text answer) {
    userBackendURL.clear();
    openID.clear();
    Answer(sendOpenIDAndURLToBackendWebRequestCallback, answer);
}
