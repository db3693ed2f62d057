/*
 * Subscribes to the WeChat proxy's two share successes and turns each into a DOM event in the open
 * web page. It takes two steps: the page first gets the function that dispatches the event, then a
 * script that calls it.
 */
#include "services/parents_center/wechat/web/QZWeChatWebViewNotifyListener.h"

#include "services/backend/webview/QZBaseWebView.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "services/parents_center/wechat/web/QZBaseWeChatProxy.h"

namespace QZWeChatWebViewNotifyListener {

namespace {

constexpr auto Logger = QZWeChatLogger(ClassName);

void LogResult(const QZBaseWebViewJavaScriptPayload& payload) {
    Logger.Info("Identifier: {} ResultCode: {} Data: {}", payload.Identifier, payload.ResultCode, payload.Data);
}

} // namespace

void Initialize() {
    const Ref<QZBaseWeChatProxy> proxy = QZBaseWeChatProxy::Instance();
    // Without a proxy nothing is subscribed, and pages are never told of a share from here.
    if (!proxy) return;
    proxy->OnShareToFriendSucceed.Add(nullptr, [] { SendWeChatShareStatusToWebView(WeChatShareToFriendType); });
    proxy->OnShareToMomentsSucceed.Add(nullptr, [] { SendWeChatShareStatusToWebView(WeChatShareToMomentsType); });
}

void SendWeChatShareStatusToWebView(std::string_view shareType) {
    const std::string script = ReplaceAll(std::string(SendEvent), ReplaceKey, shareType);
    // The script calls notify2H5, so it runs only from the callback of the call that adds that
    // function. It is captured by value because the callback may outlive this method. For a friend
    // share it reads notify2H5('wechat_sharing=WeChatShareToFriend').
    QZBaseWebView::AddJavaScript(std::string(NotifyH5WeChatShareSucceedJSFunc),
                                 {nullptr, [script](const QZBaseWebViewJavaScriptPayload&) {
                                      QZBaseWebView::EvaluateJavaScript(script, {nullptr, &LogResult});
                                  }});
}

} // namespace QZWeChatWebViewNotifyListener
