#include "services/parents_center/wechat/binding/QZWeChatDataAccountBindingRequestProcessor.h"

#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "services/parents_center/wechat/binding/QZWeChatAPIRequest.h"
#include "services/parents_center/wechat/binding/QZWeChatAccountBindingData.h"
#include "services/parents_center/wechat/binding/QZWeChatMessages.h"
#include "services/parents_center/wechat/data/QZWeChatDataUtils.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"

namespace {

using namespace QZWeChatAPICalls;

constexpr auto Logger = QZWeChatLogger(QZWeChatDataAccountBindingRequestProcessor::ClassName);
constexpr int AccountAlreadyBoundCode = 4033;

template <class T> std::optional<T> Read(std::string_view json) {
    std::optional<T> answer;
    if (!json.empty()) QZWeChatDataUtils::SetDataFromJSON(answer, json);
    return answer;
}

std::string Address(std::string_view apiCall) {
    return GetBasicURL() + std::string(apiCall);
}

} // namespace

void QZWeChatDataAccountBindingRequestProcessor::RequestGetWeChatBindingStatus(Text token, Callback<bool> onDone) {
    QZWeChatAPIRequest::GetRequest(Address(GetWeChatAccountBindingStatusAPICall), GetWeChatAccountBindingStatusAPICall,
                                   token, {this, [onDone](Text json) {
                                               Logger.Info("Get WeChat Binding Status Request Completed with JSON: {}",
                                                           QZWebRequestUtils::MaskBody(json));
                                               const auto answer =
                                                   Read<QZWeChatGetWeChatBindingStatusResponseData>(json);
                                               onDone(answer && answer->code == 0 && answer->data);
                                           }});
}

void QZWeChatDataAccountBindingRequestProcessor::RequestGetTempQRCode(Text token, Callback<std::int64_t, Text> onDone) {
    const std::string& bundleId = QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleIdentifier;
    const std::string url =
        Address(GetTempQRCodeAPICall) + std::string(GetTempQRCodeAPICallParameters) + Url::Escape(bundleId);
    QZWeChatAPIRequest::GetRequest(
        url, GetTempQRCodeAPICall, token,
        {this, [this, onDone](Text json) {
             Logger.Info("GetTempQRCode Request Completed with JSON: {}", QZWebRequestUtils::MaskBody(json));
             const auto answer = Read<QZWeChatGetTempQRCodeResponseData>(json);
             if (!answer || answer->code != 0 || !answer->data) return onDone(0, "");
             RequestGetTempQRCodeImage(answer->data->url, answer->data->ExpirySeconds(), onDone);
         }});
}

void QZWeChatDataAccountBindingRequestProcessor::RequestGetTempQRCodeImage(Text url, std::int64_t expiry,
                                                                           Callback<std::int64_t, Text> onDone) {
    QZWeChatAPIRequest::GetRequest(url, {this, [onDone, expiry](Text bytes) {
                                             if (bytes.empty())
                                                 onDone(0, "");
                                             else
                                                 onDone(expiry, bytes);
                                         }});
}

void QZWeChatDataAccountBindingRequestProcessor::RequestWeChatAccountBinding(Text weChatCode, Text accountToken,
                                                                             Callback<bool, Text> onDone) {
    const QZWeChatAccountBindingRequestData body{
        .code = weChatCode,
        .bundleId = OddmereApplicationLinkerHelper::GetAppURL(OddmereGameName::GameName()),
        .platform = QZBaseRuntimePlatformHelper::GetTargetPlatformString()};
    QZWeChatAPIRequest::PostRequest(
        Address(WeChatAccountBindingAPICall), WeChatAccountBindingAPICall, Json::WriteValue(body), accountToken,
        {this, [onDone](Text json) {
             Logger.Info("WeChat Account Binding Request Completed with JSON: {}", QZWebRequestUtils::MaskBody(json));
             const auto answer = Read<QZWeChatAccountBindingResponseData>(json);
             const std::optional<int> code = answer ? answer->code : std::nullopt;
             if (code == 0) return onDone(true, "");
             onDone(false, code == AccountAlreadyBoundCode ? QZWeChatMessages::AccountAlreadyBindTextKey
                                                           : QZWeChatMessages::BindingFailedTextKey);
         }});
}

void QZWeChatDataAccountBindingRequestProcessor::RequestWeChatAccountUnBinding(Text accountToken,
                                                                               Callback<bool> onDone) {
    Logger.Info("Requesting to unbind WeChat Account.");
    QZWeChatAPIRequest::PostRequest(
        Address(WeChatAccountUnbindingAPICall), WeChatAccountUnbindingAPICall, "", accountToken,
        {this, [onDone](Text json) {
             Logger.Info("WeChat Account Unbinding Request Completed with JSON: {}", QZWebRequestUtils::MaskBody(json));
             const auto answer = Read<QZWeChatAccountBindingResponseData>(json);
             onDone(answer && answer->code == 0);
         }});
}
