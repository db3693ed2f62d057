#include "services/parents_center/wechat/data/QZWeChatDataManager.h"

#include "common/events/FrameworkEvents.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/parents_center/wechat/QZWeChatAnalyticsHelper.h"
#include "services/parents_center/wechat/data/QZWeChatDataRequestProcessor.h"
#include "services/parents_center/wechat/data/QZWeChatDataUtils.h"
#include "shell/framework/QZBase.h"

namespace {

using Hub = QZBaseEventAggregator;
using namespace QZWeChatDataKeys;

constexpr auto Logger = QZWeChatLogger(QZWeChatDataManager::ClassName);

} // namespace

QZWeChatDataManager::QZWeChatDataManager() = default;
QZWeChatDataManager::~QZWeChatDataManager() = default;

void QZWeChatDataManager::Initialize() {
    currentPopupShownCount = Preferences::GetInt(WeChat_Popup_Show_Count);
    dataRequestProcessor = std::make_unique<QZWeChatDataRequestProcessor>();
    dataRequestProcessor->OnPopupImageRequestComplete.Add(this, &QZWeChatDataManager::HandleOnPopupImageLoaded);

    QZWeChatDataUtils::LoadDataFromJSON(WeChatUserData_Cache_Key, weChatUserData);
    cachedWeChatData = QZWeChatDataUtils::LoadDataFromJSON(WeChatData_Cache_Key, weChatCMSData);
    if (weChatCMSData) cachedConfigTimestamp = weChatCMSData->configTimestamp;
    CopyCMSDataVersion();
    RequestPopupImage();
    RequestUpdatedWeChatUserData(OpenID());

    Hub::GetEvent<OnWeChatReceiveDataEvent>().Subscribe(this, &QZWeChatDataManager::OnBackendDataReceived);
    Hub::GetEvent<OnAllDataReceivedEvent>().Subscribe(this, &QZWeChatDataManager::HandleOnAllDataReceived);
}

void QZWeChatDataManager::OnBackendDataReceived(Text json) {
    if (!cachedWeChatData.empty() && cachedWeChatData == json) {
        Logger.Info("Cached data and backend data are the same, will not process backend data.");
        return;
    }
    Logger.Info("Received backend data: {}", QZWebRequestUtils::MaskBody(json));
    Hub::GetEvent<OnWeChatReceiveDataEvent>().Unsubscribe(this, &QZWeChatDataManager::OnBackendDataReceived);
    if (!QZWeChatDataUtils::SetDataFromJSON(weChatCMSData, json)) return;

    CopyCMSDataVersion();
    QZWeChatDataUtils::SaveData(json, WeChatData_Cache_Key);
    if (!cachedConfigTimestamp.empty() && cachedConfigTimestamp != weChatCMSData->configTimestamp) {
        currentPopupShownCount = 0;
        Preferences::SetInt(WeChat_Popup_Show_Count, 0);
    }
    RequestPopupImage();
    RequestUpdatedWeChatUserData(OpenID());
    QZWeChatAnalyticsHelper::SendActiveRewardTypesEvent(weChatCMSData->rewardParameters);
    Logger.Info("CRM enabled status: {} | CRM mini program configs found: {}",
                weChatCMSData->crmEnabled ? "True" : "False", weChatCMSData->miniProgramConfigs.size());
}

void QZWeChatDataManager::CopyCMSDataVersion() const {
    if (weChatCMSData && !Trim(weChatCMSData->cmsDataVersion).empty())
        QZBase::Instance()->RuntimeCoreData().weChatInformationData.cmsDataVersion = weChatCMSData->cmsDataVersion;
}

void QZWeChatDataManager::HandleOnAllDataReceived() {
    if (weChatCMSData) OnAllDataReceived.Raise();
}

// Requests

void QZWeChatDataManager::RequestPopupImage() {
    if (weChatCMSData) dataRequestProcessor->RequestPopupImage(weChatCMSData->popupImageURL);
}

void QZWeChatDataManager::HandleOnPopupImageLoaded(Text bytes) {
    OnPopupImageLoaded.Raise(bytes);
}

void QZWeChatDataManager::RequestUpdatedWeChatUserData(Text openID) {
    if (openID.empty() || !weChatCMSData) return;
    weChatUserDataVerifiedWithServer = false;
    dataRequestProcessor->RequestUserFollowingData(weChatCMSData->userBackendURL, openID,
                                                   {this, &QZWeChatDataManager::HandleOnUserFollowingData});
}

void QZWeChatDataManager::HandleOnUserFollowingData(Text json) {
    if (json.empty())
        OnWeChatUserDataUpdated.Raise();
    else
        UpdateWeChatUserDataFromBackendJSON(json);
}

void QZWeChatDataManager::RequestUserDataAfterAuthorization(Text openID) {
    if (openID.empty() || !weChatCMSData) return;
    dataRequestProcessor->RequestUserDataAfterAuthorization(
        weChatCMSData->userBackendURL, openID, weChatCMSData->h5Url,
        {this, &QZWeChatDataManager::HandleOnUserDataAfterAuthorization});
}

void QZWeChatDataManager::HandleOnUserDataAfterAuthorization(Text json) {
    if (json.empty()) return OnUserDataAfterAuthorizationRequestFailed.Raise();
    UpdateWeChatUserDataFromBackendJSON(json);
    OnUserDataAfterAuthorizationRequestComplete.Raise();
}

void QZWeChatDataManager::UpdateWeChatUserDataFromBackendJSON(Text json) {
    const bool hadUserData = weChatUserData.has_value();
    if (!QZWeChatDataUtils::SetDataFromJSON(weChatUserData, json)) return;
    weChatUserDataVerifiedWithServer = true;
    if (!hadUserData) QZWeChatAnalyticsHelper::SendUserFollowedEvent(currentPopupShownCount);
    QZWeChatDataUtils::SaveData(json, WeChatUserData_Cache_Key);
    OnWeChatUserDataUpdated.Raise();
}

void QZWeChatDataManager::IncrementCurrentPopupShownCount() {
    Preferences::SetInt(WeChat_Popup_Show_Count, ++currentPopupShownCount);
}

// Queries

bool QZWeChatDataManager::HasRequirementsForPopup() const {
    if (!weChatCMSData || currentPopupShownCount >= weChatCMSData->maxShowPopupTimes) return false;
    return !weChatUserData || (weChatUserDataVerifiedWithServer && !weChatUserData->isFollowing);
}

bool QZWeChatDataManager::IsUserFollowing() const {
    return weChatUserData && weChatUserData->isFollowing;
}

std::string QZWeChatDataManager::UserInitialFollowDate_UTC() const {
    return weChatUserData ? weChatUserData->initialFollowDate : "";
}

std::string QZWeChatDataManager::OpenID() const {
    return weChatUserData ? weChatUserData->openID : "";
}

std::string QZWeChatDataManager::GameParameters() const {
    return weChatCMSData ? weChatCMSData->gameParameters : "";
}

bool QZWeChatDataManager::IsGameReward() const {
    return weChatCMSData && QZWeChatDataUtils::IsGameReward(weChatCMSData->rewardParameters);
}

std::optional<QZWeChatCustomPopupData> QZWeChatDataManager::GetCustomPopupData() const {
    if (!weChatCMSData) return std::nullopt;
    return QZWeChatCustomPopupData{weChatCMSData->openWeChatPopupInfoText, weChatCMSData->openWeChatPopupOKText,
                                   weChatCMSData->openWeChatPopupCloseText};
}

std::optional<QZWeChatCustomPopupData> QZWeChatDataManager::GetGameRewardPopupData() const {
    if (!weChatCMSData) return std::nullopt;
    return QZWeChatCustomPopupData{weChatCMSData->gameRewardPopupInfo, weChatCMSData->gameRewardPopupOK};
}

int QZWeChatDataManager::GetBoundCheckTimes() const {
    return weChatCMSData ? weChatCMSData->boundCheckTimes : 0;
}

int QZWeChatDataManager::GetBoundCheckInterval() const {
    return weChatCMSData ? weChatCMSData->boundCheckInterval : 0;
}

bool QZWeChatDataManager::GetCrmEnabledStatus() const {
    return weChatCMSData && weChatCMSData->crmEnabled;
}

std::optional<std::vector<QZWeChatMiniProgramConfigData>> QZWeChatDataManager::GetMiniProgramConfigs() const {
    if (!weChatCMSData) return std::nullopt;
    return weChatCMSData->miniProgramConfigs;
}

bool QZWeChatDataManager::IsWeChatPopupInteractionTurnedOff() const {
    return weChatCMSData && weChatCMSData->turnOffPopupInteraction;
}
