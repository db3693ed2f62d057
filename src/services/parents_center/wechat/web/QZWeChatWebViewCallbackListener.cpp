#include "services/parents_center/wechat/web/QZWeChatWebViewCallbackListener.h"

#include "services/backend/webview/QZBaseWebView.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"

namespace QZWeChatWebViewCallbackListener {

namespace {

constexpr auto Logger = QZWeChatLogger(ClassName);

using Arguments = std::map<std::string, std::string>;

enum class Audience { Friend, Moments };

std::string_view AudienceName(Audience audience) {
    return audience == Audience::Friend ? "friend" : "moments";
}

void ShareUrl(const Arguments& arguments, Audience audience) {
    std::vector<std::string> values;
    for (const std::string_view key :
         {WeChatShareUrlTitleKey, WeChatShareUrlDescriptionKey, WeChatShareUrlKey, WeChatShareUrlImageKey}) {
        const auto found = arguments.find(std::string(key));
        if (found == arguments.end()) return;
        values.emplace_back(Trim(found->second));
    }
    const std::string& title = values[0];
    const std::string& description = values[1];
    const std::string& url = values[2];
    std::string& thumbnail = values[3];
    if (const size_t query = thumbnail.rfind('?'); query != thumbnail.npos) thumbnail.erase(query);

    const std::string parts =
        fmt::format("title: {} description: {} url: {} urlImage: {}", title, description, url, thumbnail);
    Logger.Info("Share url to {} {}", AudienceName(audience), parts);
    if (std::ranges::any_of(values, [](const std::string& value) { return value.empty(); })) {
        Logger.Error("Missing parameters for WeChat sharing to {}: {}", AudienceName(audience), parts);
        return;
    }
    if (audience == Audience::Friend)
        QZWeChat::Instance().ShareUrlToFriend(title, description, url, thumbnail);
    else
        QZWeChat::Instance().ShareUrlToMoments(title, description, url, thumbnail);
}

} // namespace

void Initialize() {
    QZBaseWebView::OnWebViewMessageReceived().Add(nullptr, &HandleOnWebViewMessageReceived);
}

std::string GetWebViewArgValueFromRawMessage(const std::string& rawMessage, const std::string& messagePath,
                                             const std::string& messageArgKey) {
    const std::string lead = std::string(QZBaseWebView::SchemePrefix) + messagePath + "?" + messageArgKey + "=";
    return ReplaceAll(rawMessage, lead, "");
}

void HandleOnWebViewMessageReceived(const std::string& rawMessage, const std::string& messagePath,
                                    const Arguments& messageArgs) {
    if (messageArgs.empty()) return;
    const auto is = [&](std::string_view name) { return EqualsIgnoringCase(messagePath, name); };
    const auto value = [&] {
        return GetWebViewArgValueFromRawMessage(rawMessage, messagePath, messageArgs.begin()->first);
    };
    QZWeChat& weChat = QZWeChat::Instance();

    if (is(WeChatShareImageToFriend) || is(WeChatShareImageToMoments)) {
        const std::string imageUrl = value();
        if (Trim(imageUrl).empty()) return;
        if (is(WeChatShareImageToFriend))
            weChat.ShareImageUrlToFriend(imageUrl);
        else
            weChat.ShareImageUrlToMoments(imageUrl);
    } else if (is(WeChatShareUrlToFriend)) {
        ShareUrl(messageArgs, Audience::Friend);
    } else if (is(WeChatShareUrlToMoments)) {
        ShareUrl(messageArgs, Audience::Moments);
    } else if (is(WeChatShareToFriend)) {
        weChat.ShareImageToFriend(value());
    } else if (is(WeChatShareToMoments)) {
        weChat.ShareImageToMoments(value());
    } else if (is(WeChatMiniProgram)) {
        const auto id = messageArgs.find(std::string(WeChatMiniProgramIdParameterName));
        const auto path = messageArgs.find(std::string(WeChatMiniProgramPathParameterName));
        if (id != messageArgs.end() && path != messageArgs.end())
            weChat.OpenWeChatMiniProgram(id->second, path->second);
    }
}

} // namespace QZWeChatWebViewCallbackListener
