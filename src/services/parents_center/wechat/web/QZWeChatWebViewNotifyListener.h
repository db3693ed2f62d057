#pragma once

#include <string>

/// Tells the open web page that WeChat has shared what it asked for: the page's window gets the event "AppNotify"
/// with the detail "wechat_sharing=WeChatShareToFriend" or "...=WeChatShareToMoments".
namespace QZWeChatWebViewNotifyListener {

inline constexpr std::string_view ClassName = "QZWeChatWebViewNotifyListener";
inline constexpr std::string_view NotifyH5WeChatShareSucceedJSFunc =
    "function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});"
    "window.dispatchEvent(event);}";
inline constexpr std::string_view SendEvent = "notify2H5('wechat_sharing=[shareSucceedType]')";
inline constexpr std::string_view ReplaceKey = "[shareSucceedType]";
inline constexpr std::string_view WeChatShareToFriendType = "WeChatShareToFriend";
inline constexpr std::string_view WeChatShareToMomentsType = "WeChatShareToMoments";

void Initialize();
void SendWeChatShareStatusToWebView(std::string_view shareType);

} // namespace QZWeChatWebViewNotifyListener
