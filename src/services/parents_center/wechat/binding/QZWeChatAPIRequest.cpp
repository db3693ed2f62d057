/*
 * Builds the signed and unsigned HTTP calls and brings their outcomes down to one text for the
 * callback. Each public function prepares the headers and names the statuses it accepts, then
 * passes both to the local Send, which starts the request and filters the answer. Nothing is kept
 * between calls.
 */
#include "services/parents_center/wechat/binding/QZWeChatAPIRequest.h"

#include "common/helpers/QZBaseHelpers.h"
#include "services/backend/requests/QZWebRequest.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"

namespace QZWeChatAPIRequest {

namespace {

constexpr auto Logger = QZWeChatLogger(ClassName);
constexpr int StatusOk = 200;
constexpr int StatusServerError = 500;
constexpr std::string_view JsonType = "application/json";

/// Sends the request, and hands the callback the body of an answer with one of those statuses.
void Send(QZWebRequest::Configuration configuration, std::vector<int> passedStatuses, TextCallback callback) {
    // Read before the callback is moved into the lambda below, since a moved-from callback can't
    // be relied on for its owner.
    const Keeper owner = callback.GetKeeper();
    QZWebRequest(std::move(configuration),
                 {owner, [callback = std::move(callback), passedStatuses](const QZWebRequestResponseData& response) {
                      const bool passes = Contains(passedStatuses, int(response.ResponseCode));
                      if (!passes) Logger.Error("HTTP Error: {}", response.ResponseCode);
                      // The caller can't tell a refused status from an accepted answer with an
                      // empty body.
                      callback(passes ? response.TextData() : "");
                  }});
}

} // namespace

std::string Signature(std::string_view apiCall, std::string_view requestBody) {
    // Path and body are joined with nothing between them: "/a" with "{}" is hashed as "/a{}", and
    // a GET hashes the path alone.
    return QZBaseCryptoHelper::MD5Hash(std::string(apiCall).append(requestBody));
}

void GetRequest(Text url, TextCallback callback) {
    Send(QZWebRequest::GetRequestConfiguration(url), {StatusOk}, std::move(callback));
}

void GetRequest(Text url, std::string_view apiCall, Text token, TextCallback callback) {
    HttpHeaders headers{{"x-api-key", Signature(apiCall)}};
    // Unlike in PostRequest, an empty token does not stop the call: it goes out without the
    // "Authorization" header.
    if (token.empty())
        Logger.Error("Token is null!");
    else
        headers.emplace_back("Authorization", token);
    Send(QZWebRequest::GetRequestConfiguration(url, std::move(headers)), {StatusOk}, std::move(callback));
}

void PostRequest(Text url, std::string_view apiCall, Text requestBody, Text token, TextCallback callback) {
    if (token.empty()) {
        Logger.Error("Account token is empty, will not do the request!");
        // The callback runs before PostRequest returns, so a caller must have its state ready
        // before calling.
        return callback("");
    }
    // The digest covers the exact text sent below, so the body must not be changed or reformatted
    // after this.
    const std::string signature = Signature(apiCall, requestBody);
    Logger.Info("Request {} with x-api-key {}", QZWebRequestUtils::MaskUrl(url), signature);
    const HttpHeaders headers{
        {"Content-Type", std::string(JsonType)}, {"x-api-key", signature}, {"Authorization", token}};
    Send(QZWebRequest::PostRequestConfiguration(url, headers, requestBody, std::string(JsonType)),
         {StatusOk, StatusServerError}, std::move(callback));
}

} // namespace QZWeChatAPIRequest
