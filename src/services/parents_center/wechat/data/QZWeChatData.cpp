#include "services/parents_center/wechat/data/QZWeChatData.h"

#include "engine/data/Type.h"

void QZWeChatMiniProgramConfigData::Describe(Type<QZWeChatMiniProgramConfigData>& type) {
    type.Optional("id", &QZWeChatMiniProgramConfigData::id)
        .Optional("tag", &QZWeChatMiniProgramConfigData::tag)
        .Optional("path", &QZWeChatMiniProgramConfigData::path);
}

void QZWeChatCMSData::Describe(Type<QZWeChatCMSData>& type) {
    using D = QZWeChatCMSData;
    type.Optional("cmsDataVersion", &D::cmsDataVersion)
        .Optional("popupImageURL", &D::popupImageURL)
        .Optional("maxShowPopupTimes", &D::maxShowPopupTimes)
        .Optional("openWeChatPopupInfoText", &D::openWeChatPopupInfoText)
        .Optional("openWeChatPopupOKText", &D::openWeChatPopupOKText)
        .Optional("openWeChatPopupCloseText", &D::openWeChatPopupCloseText)
        .Optional("gameRewardPopupInfo", &D::gameRewardPopupInfo)
        .Optional("gameRewardPopupOK", &D::gameRewardPopupOK)
        .Optional("userBackendURL", &D::userBackendURL)
        .Optional("gameParameters", &D::gameParameters)
        .Optional("rewardParameters", &D::rewardParameters)
        .Optional("h5Url", &D::h5Url)
        .Optional("configTimestamp", &D::configTimestamp)
        .Optional("boundCheckTimes", &D::boundCheckTimes)
        .Optional("boundCheckInterval", &D::boundCheckInterval)
        .Optional("crmEnabled", &D::crmEnabled)
        .Optional("miniProgramConfigs", &D::miniProgramConfigs)
        .Optional("turnOffPopupInteraction", &D::turnOffPopupInteraction);
}

void QZWeChatUserData::Describe(Type<QZWeChatUserData>& type) {
    type.Optional("openID", &QZWeChatUserData::openID)
        .Optional("isFollowing", &QZWeChatUserData::isFollowing)
        .Optional("initialFollowDate", &QZWeChatUserData::initialFollowDate);
}

void QZWeChatSendOpenIDAndURLToBackendRequestData::Describe(Type<QZWeChatSendOpenIDAndURLToBackendRequestData>& type) {
    using D = QZWeChatSendOpenIDAndURLToBackendRequestData;
    type.Optional("bundleId", &D::bundleId)
        .Optional("openId", &D::openId)
        .Optional("templateId", &D::templateId)
        .Optional("url", &D::url)
        .Optional("platform", &D::platform);
}

void QZWeChatSendOpenIDAndURLToBackendResponseData::Describe(
    Type<QZWeChatSendOpenIDAndURLToBackendResponseData>& type) {
    using D = QZWeChatSendOpenIDAndURLToBackendResponseData;
    type.Optional("data", &D::data).Optional("code", &D::code).Optional("message", &D::message);
}
