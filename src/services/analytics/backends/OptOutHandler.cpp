#include "services/analytics/backends/OptOutHandler.h"

#include "engine/data/Json.h"
#include "services/analytics/QZAnalyticsLogger.h"

void OptOutResponseData::Describe(Type<OptOutResponseData>& type) {
    type.Optional("code", &OptOutResponseData::code);
}

void OptOutHandler::OptOut(Callback<bool> onComplete) {
    const std::optional<QZWebRequest::PostRequestConfiguration> config = GetPostRequestConfig();
    if (!config) return onComplete(false);
    optOutCompleteCallback = std::move(onComplete);
    optOutRequest = QZWebRequest(*config, {this, &OptOutHandler::HandleOnRequestDone});
}

void OptOutHandler::HandleOnRequestDone(const QZWebRequestResponseData& response) {
    optOutRequest = {};
    QZAnalyticsLogger::Log(ClassName(), "Opt Out Response: " + response.TextData());
    bool success = false;
    if (response.HasError) {
        QZAnalyticsLogger::LogWarning(ClassName(), "Failed to opt out: " + response.ErrorMessage);
    } else {
        try {
            success = Json::Read<OptOutResponseData>(response.TextData()).code == 0;
        } catch (const std::exception& error) {
            QZAnalyticsLogger::LogError(ClassName(),
                                        std::string("Failed to parse opt out response data: ") + error.what());
        }
    }
    // The callback may drop this handler.
    std::exchange(optOutCompleteCallback, {})(success);
}
