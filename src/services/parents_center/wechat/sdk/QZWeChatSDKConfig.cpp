#include "services/parents_center/wechat/sdk/QZWeChatSDKConfig.h"

#include "engine/data/Json.h"
#include "shell/framework/QZBase.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"

void QZWeChatSDKConfig::Describe(Type<QZWeChatSDKConfig>& type) {
    using C = QZWeChatSDKConfig;
    type.Optional("AppID", &C::AppID)
        .Optional("TemplateID", &C::TemplateID)
        .Optional("UniversalLink", &C::UniversalLink)
        .Optional("UniversalLinkParameter", &C::UniversalLinkParameter)
        .Optional("ListenerObjectName", &C::ListenerObjectName)
        .Optional("LogMethodName", &C::LogMethodName)
        .Optional("OnOneTimeSubscriptionMessageConfirmedCallbackMethodName",
                  &C::OnOneTimeSubscriptionMessageConfirmedCallbackMethodName)
        .Optional("OnOneTimeSubscriptionMessageCancelledCallbackMethodName",
                  &C::OnOneTimeSubscriptionMessageCancelledCallbackMethodName)
        .Optional("OnAuthLoginAcceptedCallbackMethodName", &C::OnAuthLoginAcceptedCallbackMethodName)
        .Optional("OnAuthLoginCancelledCallbackMethodName", &C::OnAuthLoginCancelledCallbackMethodName)
        .Optional("OnAuthLoginDeniedCallbackMethodName", &C::OnAuthLoginDeniedCallbackMethodName)
        .Optional("OnOpenAppFromWeChatCallbackMethodName", &C::OnOpenAppFromWeChatCallbackMethodName)
        .Optional("OnShareSucceedCallbackMethodName", &C::OnShareSucceedCallbackMethodName)
        .Optional("OnOpenWeChatMiniProgramCallbackMethodName", &C::OnOpenWeChatMiniProgramCallbackMethodName);
}

std::string QZWeChatSDKConfigManager::GetWeChatConfig() {
    const WeChatInformationData& settings = QZBase::Instance()->RuntimeCoreData().weChatInformationData;
    return Json::WriteValue(QZWeChatSDKConfig{.AppID = settings.weChatAppID,
                                              .TemplateID = settings.weChatTemplateID,
                                              .UniversalLink = settings.weChatUniversalLink,
                                              .UniversalLinkParameter = GetUniversalLinkParameter()});
}

std::string QZWeChatSDKConfigManager::GetUniversalLinkParameter() {
    std::string parameter = OddmereApplicationLinkerHelper::GetAppURL(OddmereGameName::GameName());
    std::erase(parameter, '.');
    return ReplaceAll(parameter, Prefix, "");
}
