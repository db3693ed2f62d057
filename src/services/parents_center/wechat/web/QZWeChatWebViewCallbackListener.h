#pragma once

#include <map>
#include <string>

/// Hears the web pages' requests to share to WeChat or to open a mini program, such as
/// "oddmere://WeChatShareImageUrlToFriend?url=https://...".
namespace QZWeChatWebViewCallbackListener {

inline constexpr std::string_view ClassName = "QZWeChatWebViewCallbackListener";
inline constexpr std::string_view WeChatShareImageToFriend = "WeChatShareImageUrlToFriend";
inline constexpr std::string_view WeChatShareImageToMoments = "WeChatShareImageUrlToMoments";
inline constexpr std::string_view WeChatShareUrlToFriend = "WeChatShareUrlToFriend";
inline constexpr std::string_view WeChatShareUrlToMoments = "WeChatShareUrlToMoments";
inline constexpr std::string_view WeChatShareToFriend = "WeChatShareToFriend";
inline constexpr std::string_view WeChatShareToMoments = "WeChatShareToMoments";
inline constexpr std::string_view WeChatMiniProgram = "WeChatMiniProgram";
inline constexpr std::string_view WeChatShareUrlTitleKey = "title";
inline constexpr std::string_view WeChatShareUrlDescriptionKey = "description";
inline constexpr std::string_view WeChatShareUrlKey = "url";
inline constexpr std::string_view WeChatShareUrlImageKey = "urlImage";
inline constexpr std::string_view WeChatMiniProgramIdParameterName = "id";
inline constexpr std::string_view WeChatMiniProgramPathParameterName = "path";

void Initialize();
void HandleOnWebViewMessageReceived(const std::string& rawMessage, const std::string& messagePath,
                                    const std::map<std::string, std::string>& messageArgs);
/// The whole rest of the message after its path and its first key, as it was sent: an address with a query of its
/// own stays whole.
std::string GetWebViewArgValueFromRawMessage(const std::string& rawMessage, const std::string& messagePath,
                                             const std::string& messageArgKey);

} // namespace QZWeChatWebViewCallbackListener
