#pragma once

#include <string>

template <class T> class Type;

/// What the WeChat plug-in is started with: the app's WeChat settings, and where its answers go.
struct QZWeChatSDKConfig {
    static void Describe(Type<QZWeChatSDKConfig>& type);

    std::string AppID;
    std::string TemplateID;
    std::string UniversalLink;
    std::string UniversalLinkParameter;
    std::string ListenerObjectName = "QZWeChatSDKListener";
    std::string LogMethodName = "Log";
    std::string OnOneTimeSubscriptionMessageConfirmedCallbackMethodName =
        "OnOneTimeSubscriptionMessageConfirmedCallback";
    std::string OnOneTimeSubscriptionMessageCancelledCallbackMethodName =
        "OnOneTimeSubscriptionMessageCancelledCallback";
    std::string OnAuthLoginAcceptedCallbackMethodName = "OnAuthLoginAcceptedCallback";
    std::string OnAuthLoginCancelledCallbackMethodName = "OnAuthLoginCancelledCallback";
    std::string OnAuthLoginDeniedCallbackMethodName = "OnAuthLoginDeniedCallback";
    std::string OnOpenAppFromWeChatCallbackMethodName = "OnOpenAppFromWeChatCallback";
    std::string OnShareSucceedCallbackMethodName = "OnShareSucceedCallback";
    std::string OnOpenWeChatMiniProgramCallbackMethodName = "OnOpenWeChatMiniProgramCallback";
};

namespace QZWeChatSDKConfigManager {

inline constexpr std::string_view Prefix = "comkestova";

/// The JSON text of the configuration, from the runtime data as it is now.
std::string GetWeChatConfig();
/// The app's package id without its dots and without the maker's prefix: "com.kestova.oddmere.street" gives
/// "oddmerestreet".
std::string GetUniversalLinkParameter();

} // namespace QZWeChatSDKConfigManager
