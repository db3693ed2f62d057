/*
 * Answers the account pages' binding requests, which arrive as events on a shared hub, and
 * publishes the outcomes there as events too. Requests and outcomes carry a key, and a request
 * with another key is ignored. Status, QR code, binding and unbinding go through the request
 * processor with the account token that came with the event. Binding first gets an authorization
 * code from WeChat through the SDK manager. Nothing is handled until Initialize has subscribed the
 * handlers.
 */
#include "services/parents_center/wechat/binding/QZWeChatAccountBindingManager.h"

#include "common/events/FrameworkEvents.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "services/parents_center/wechat/binding/QZWeChatDataAccountBindingRequestProcessor.h"
#include "services/parents_center/wechat/binding/QZWeChatMessages.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKManager.h"

namespace {

using Hub = QZBaseEventAggregator;

const std::string Key(QZWeChatAccountBindingManager::SDKKey);

bool IsOurs(const std::string& sdkKey) {
    return sdkKey == Key;
}

} // namespace

QZWeChatAccountBindingManager::QZWeChatAccountBindingManager(QZWeChatSDKManager& sdkManager)
    : sdkManager(sdkManager), requestProcessor(std::make_unique<QZWeChatDataAccountBindingRequestProcessor>()) {}

// Deleting the request processor through its unique_ptr needs the complete type, which this file
// includes.
QZWeChatAccountBindingManager::~QZWeChatAccountBindingManager() = default;

void QZWeChatAccountBindingManager::Initialize(int checkTimes, int checkInterval) {
    // Stored ahead of the guard below, so a repeated call still changes the limits: after
    // Initialize(5, 3) and then Initialize(10, 2), the next QR code is announced with 10 and 2.
    boundCheckTimes = checkTimes;
    boundCheckInterval = checkInterval;
    // Sets the flag and tests its former value in one step. Without it a second call would
    // subscribe the handlers again and announce the binding again.
    if (std::exchange(isInitialized, true)) return;

    using M = QZWeChatAccountBindingManager;
    Hub::GetEvent<OnAccountBindingStatusRequested>().Subscribe(this, &M::HandleOnAccountBindingStatusRequested);
    Hub::GetEvent<OnAccountBindingQRCodeDataRequested>().Subscribe(this, &M::HandleOnAccountBindingQRCodeDataRequested);
    Hub::GetEvent<OnAccountBindingRequested>().Subscribe(this, &M::HandleOnAccountBindingRequested);
    Hub::GetEvent<OnAccountUnBindingRequested>().Subscribe(this, &M::HandleOnAccountUnBindingRequested);
    Hub::GetEvent<OnAccountOpenSocialAppRequested>().Subscribe(this, &M::HandleOnAccountOpenSocialAppRequested);
    // Comes after the subscriptions, so that a listener which answers with a request at once finds
    // the handlers in place.
    Hub::GetEvent<OnAccountBindingEnabled>().Publish(Key, QZWeChatMessages::GetDictionary());
}

void QZWeChatAccountBindingManager::AccountBindingCanceled() {
    // Only tells the listeners; an authorization or request already under way is not stopped here.
    Hub::GetEvent<OnAccountBindingCanceled>().Publish(Key);
}

void QZWeChatAccountBindingManager::HandleOnAccountBindingStatusRequested(Text sdkKey, Text token) {
    if (!IsOurs(sdkKey)) return;
    requestProcessor->RequestGetWeChatBindingStatus(
        token, {this, [](bool isBound) { Hub::GetEvent<OnAccountBindingStatusUpdated>().Publish(Key, isBound); }});
}

void QZWeChatAccountBindingManager::HandleOnAccountBindingQRCodeDataRequested(Text sdkKey, Text token) {
    if (!IsOurs(sdkKey)) return;
    requestProcessor->RequestGetTempQRCode(
        token, {this, [this](std::int64_t expiry, Text bytes) {
                    // Empty bytes stand for failure, and then neither the limits nor a picture are
                    // published.
                    if (bytes.empty()) return Hub::GetEvent<OnAccountBindingQRCodeDataRequestFailed>().Publish(Key);
                    // The limits go out before the picture, so listeners have them by the time the
                    // QR code arrives.
                    Hub::GetEvent<OnAccountBindingScanQRCodeTimeLimitationDataLoaded>().Publish(Key, boundCheckTimes,
                                                                                                boundCheckInterval);
                    Hub::GetEvent<OnAccountBindingQRCodeDataLoaded>().Publish(Key, expiry, bytes);
                }});
}

void QZWeChatAccountBindingManager::HandleOnAccountBindingRequested(Text sdkKey, Text token) {
    if (!IsOurs(sdkKey)) return;
    // Without the app the attempt ends here with its own event, and OnAccountBindingComplete does
    // not follow.
    if (!sdkManager.IsWeChatAppInstalled()) return Hub::GetEvent<OnAccountBindingSDKNotInstalled>().Publish(Key);
    // The token is copied into the lambda because the parameter is only a reference, which may no
    // longer be valid when WeChat answers after this handler has returned.
    sdkManager.TryAuthLogin({this, [this, token = std::string(token)](Text code) {
                                 requestProcessor->RequestWeChatAccountBinding(
                                     code, token, {this, [](bool isBound, Text messageKey) {
                                                       Hub::GetEvent<OnAccountBindingComplete>().Publish(Key, isBound,
                                                                                                         messageKey);
                                                   }});
                             }});
}

void QZWeChatAccountBindingManager::HandleOnAccountUnBindingRequested(Text sdkKey, Text token) {
    if (!IsOurs(sdkKey)) return;
    // Unlike binding, this needs neither the WeChat app nor an authorization code, only the
    // account token.
    requestProcessor->RequestWeChatAccountUnBinding(
        token, {this, [](bool isUnbound) { Hub::GetEvent<OnAccountUnBindingComplete>().Publish(Key, isUnbound); }});
}

void QZWeChatAccountBindingManager::HandleOnAccountOpenSocialAppRequested(Text sdkKey) {
    // No event reports the outcome: if WeChat is not installed, nothing happens and the requester
    // isn't told.
    if (IsOurs(sdkKey)) QZWeChat::Instance().OpenWeChat();
}
