/*
 * Runs the WeChat module: it wires the SDK, popup and data managers together and leads the user
 * from the follow popup through the parents' gate to a subscription. Initialize makes the managers
 * and binds their events, and from then on those events drive the flow. The on-screen flag is
 * raised when a popup shows and is meant to stay up until the flow ends in LeaveScreen. A popup
 * that can't show yet waits and is tried again as images and user data arrive. Sharing, login and
 * mini programs are passed on to the SDK manager.
 */
#include "services/parents_center/wechat/QZWeChat.h"

#include "common/events/FrameworkEvents.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/wechat/QZWeChatLogger.h"
#include "services/parents_center/wechat/QZWeChatRuntimeHelper.h"
#include "services/parents_center/wechat/binding/QZWeChatAccountBindingManager.h"
#include "services/parents_center/wechat/data/QZWeChatDataManager.h"
#include "services/parents_center/wechat/popups/QZWeChatCustomPopup.h"
#include "services/parents_center/wechat/popups/QZWeChatPopupManager.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKManager.h"
#include "services/parents_center/wechat/web/QZBaseWeChatProxy.h"
#include "services/parents_center/wechat/web/QZWeChatWebViewCallbackListener.h"
#include "services/parents_center/wechat/web/QZWeChatWebViewNotifyListener.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

using Hub = QZBaseEventAggregator;

constexpr std::string_view ClassName = "QZWeChat";
constexpr auto Logger = QZWeChatLogger(ClassName);

// The placeholder lets Instance() give a usable object before Initialize: it has no parts, so its
// queries answer false or empty.
struct Slot {
    QZWeChat placeholder;
    Ref<QZWeChat> initialized;
};

} // namespace

// Null parts mean that Initialize hasn't run. The public calls test for that; the event handlers
// mostly don't, since they are bound after the parts are made. The binding manager is given the
// SDK manager, and as the last member it is destroyed before it.
struct QZWeChat::Parts {
    QZWeChatSDKManager sdkManager;
    QZWeChatPopupManager popupManager;
    QZWeChatDataManager dataManager;
    Ref<QZWeChatRuntimeHelper> runtimeHelper;
    /// None until all of the backend's data has come.
    std::unique_ptr<QZWeChatAccountBindingManager> accountBindingManager;
};

class QZWeChatModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZWeChatModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }

    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<WeChatInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZWeChat/changelog.txt"; }
};

void QZWeChat::Describe(Type<QZWeChat>& type) {
    type.Base<IQZBaseModuleProxy>();
}

QZWeChat& QZWeChat::Instance() {
    Slot& slot = RunValue<Slot>();
    return slot.initialized ? *slot.initialized : slot.placeholder;
}

Event<>& QZWeChat::OnWeChatPopupShown() {
    return RunValue<Event<>>();
}

Event<bool, QZWeChat::Text>& QZWeChat::OnUserAndGameDataUpdated() {
    // RunValue finds its value by type, and both user data events have the same signature. A local
    // type for each keeps them apart; with the plain Event<bool, Text> they would be one event.
    struct Raised : Event<bool, Text> {};
    return RunValue<Raised>();
}

Event<bool, QZWeChat::Text>& QZWeChat::OnUserDataUpdatedWithNoGameRewards() {
    struct Raised : Event<bool, Text> {};
    return RunValue<Raised>();
}

// Defined here, where Parts is complete, as the owning pointer needs in order to destroy it.
QZWeChat::QZWeChat() = default;
QZWeChat::~QZWeChat() = default;

// The module

void QZWeChat::Initialize() {
    // A second call would replace the managers and subscribe to the hub's events again.
    if (parts) return;
    parts = std::make_unique<Parts>();
    // From here on Instance() gives this object instead of the placeholder.
    RunValue<Slot>().initialized = this;
    QZBase::Instance()->RuntimeCoreData().weChatInformationData.apiVersion = QZWeChatAPIVersion::APIVersion;
    Logger.Info("Initializing: {}", QZBaseData::GetRuntimeCoreData().weChatInformationData.version);

    QZWeChatSDKManager& sdk = parts->sdkManager;
    // Each manager's events are bound before its Initialize, so whatever it raises while starting
    // is heard.
    sdk.OnSDKWeChatAppNotInstalled.Add(this, &QZWeChat::HandleOnWeChatAppNotInstalled);
    sdk.OnSDKOneTimeSubscriptionMessageConfirmed.Add(this, &QZWeChat::HandleOnSubscriptionConfirmed);
    sdk.OnSDKOneTimeSubscriptionMessageCancelled.Add(this, &QZWeChat::LeaveScreen);
    sdk.OnSDKAuthLoginCancelled.Add(this, &QZWeChat::HandleOnAuthLoginRefused);
    sdk.OnSDKAuthLoginDenied.Add(this, &QZWeChat::HandleOnAuthLoginRefused);
    sdk.OnSDKShareSucceed.Add(this, &QZWeChat::HandleOnShareSucceed);
    sdk.OnSDKOpenAppFromWeChat.Add(this, &QZWeChat::HandleOnOpenAppFromWeChat);
    sdk.Initialize();

    QZWeChatPopupManager& popup = parts->popupManager;
    // Taps on the image are allowed until the backend's data says otherwise in
    // HandleOnAllDataReceived.
    popup.ToggleRawImageButtonInteraction(true);
    popup.OnPopupTapped.Add(this, &QZWeChat::HandleOnPopupTapped);
    popup.OnPopupClosed.Add(this, &QZWeChat::LeaveScreen);
    popup.Initialize();

    QZWeChatDataManager& data = parts->dataManager;
    data.OnPopupImageLoaded.Add(this, &QZWeChat::HandleOnPopupImageLoaded);
    data.OnWeChatUserDataUpdated.Add(this, &QZWeChat::HandleOnUserDataUpdated);
    data.OnUserDataAfterAuthorizationRequestComplete.Add(this, &QZWeChat::HandleOnUserDataAfterAuthorizationComplete);
    data.OnUserDataAfterAuthorizationRequestFailed.Add(this, &QZWeChat::LeaveScreen);
    data.OnAllDataReceived.Add(this, &QZWeChat::HandleOnAllDataReceived);
    data.Initialize();

    QZWeChatWebViewCallbackListener::Initialize();
    QZWeChatWebViewNotifyListener::Initialize();

    parts->runtimeHelper = Object::Create(std::string(QZWeChatRuntimeHelper::ObjectName))->Add<QZWeChatRuntimeHelper>();
    parts->runtimeHelper->Initialize();
    parts->runtimeHelper->HandleOnApplicationPause.Add(this, &QZWeChat::HandleOnApplicationPause);

    Hub::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(this, &QZWeChat::HandleOnModuleScreenGranted);
    Hub::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(this, &QZWeChat::HandleOnModuleScreenDenied);
    // The module reports itself initialized through this callback, not by returning from
    // Initialize.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, &QZWeChat::ReportInitialized});
}

bool QZWeChat::IsModuleOnScreen() const {
    // AnimateOutWeChatPopup clears the flag before it sends the popup away, so the popup itself is
    // asked too.
    return parts && (isOnScreen || parts->popupManager.IsShowing());
}

// Requests to move the module, and the granted and denied events, are just logged. The flag
// changes through SetIsModuleOnScreen.
bool QZWeChat::TryMoveModuleToScreen() {
    Logger.Info("Move Module To Screen");
    return false;
}

bool QZWeChat::TryMoveModuleToBackground() {
    Logger.Info("Move Module To Background");
    return false;
}

void QZWeChat::HandleOnModuleScreenGranted(Text moduleKey) {
    if (moduleKey == GetModuleKey()) Logger.Info("Module Granted");
}

void QZWeChat::HandleOnModuleScreenDenied(Text moduleKey) {
    if (moduleKey == GetModuleKey()) Logger.Info("Module Denied");
}

void QZWeChat::SetIsModuleOnScreen(bool onScreen) {
    // Set before the event goes out, so a subscriber that asks IsModuleOnScreen gets the new
    // answer.
    isOnScreen = onScreen;
    Hub::GetEvent<OnModuleOnScreenEvent>().Publish(GetModuleKey(), onScreen);
}

// The follow popup

bool QZWeChat::AnimateInWeChatPopup() {
    if (!parts) return false;
    // The answer is the on-screen flag, not whether this call opened the popup. If the module is
    // already on screen, a refused popup still gives true and isn't set to wait.
    if (!TryShowPopup()) {
        parts->popupManager.SetPopupWaitingToShow();
        Logger.Info("WeChat popup can't be shown.");
    }
    return isOnScreen;
}

bool QZWeChat::TryShowPopup() {
    // The order matters: TryAnimateInPopup acts as well as answers, so it is reached when the
    // other conditions hold. A refused popup therefore adds nothing to the shown count.
    if (QZBase::IsOnScreen() || !parts->dataManager.HasRequirementsForPopup() ||
        !parts->popupManager.TryAnimateInPopup())
        return isOnScreen;
    SetIsModuleOnScreen(true);
    parts->dataManager.IncrementCurrentPopupShownCount();
    OnWeChatPopupShown().Raise();
    return isOnScreen;
}

void QZWeChat::TryShowWaitingPopup() {
    // Called when an image or user data has arrived, as either may be what the popup was missing.
    if (parts->popupManager.IsWaitingToShow()) TryShowPopup();
}

void QZWeChat::AnimateOutWeChatPopup() {
    if (!parts) return;
    SetIsModuleOnScreen(false);
    parts->popupManager.TryAnimateOutPopup();
}

void QZWeChat::AnimateInGameRewardsUnlockedPopup() {
    // Before Initialize, or without reward texts, nothing is shown and the flag stays as it was.
    const std::optional<QZWeChatCustomPopupData> texts =
        parts ? parts->dataManager.GetGameRewardPopupData() : std::nullopt;
    if (!texts) return;
    // The popup's one button calls LeaveScreen, which ends what starts here.
    SetIsModuleOnScreen(true);
    QZWeChatCustomPopup::ShowOneButton(texts->PopupDescriptionText, texts->PopupOKText, {this, &QZWeChat::LeaveScreen});
}

// From a tap to the subscription

void QZWeChat::HandleOnPopupTapped() {
    // Further taps are ignored while the gate is open. HandleOnParentsLockPassed lifts this for
    // either answer.
    if (std::exchange(isWaitingForGate, true)) return;
    const Callback<bool> onOutcome{this, &QZWeChat::HandleOnParentsLockPassed};
    if (QZWeChatBuildPlatformChecker::IsHuaweiPlatform())
        QZParentsLockManager::ForceShow(onOutcome);
    else
        QZParentsLockManager::Show(onOutcome);
}

void QZWeChat::HandleOnParentsLockPassed(bool isPassed) {
    isWaitingForGate = false;
    // A refused gate leaves the popup where it is, so it can be tapped again.
    if (!isPassed) return;
    parts->popupManager.TryAnimateOutPopup();
    parts->popupManager.ParentsLockSuccess();
    // The answer comes back through the SDK events bound in Initialize: confirmed goes on to the
    // user data, cancelled leaves the screen, and a missing app shows a notice first.
    parts->sdkManager.TryOneTimeSubscriptionMessage();
}

void QZWeChat::HandleOnSubscriptionConfirmed(Text openId) {
    // Without an openId or a user back-end nothing would ever take the module off the screen.
    if (openId.empty() || !parts->dataManager.HasCMSData()) return LeaveScreen();
    // Completion leads to the popup below, failure straight to LeaveScreen.
    parts->dataManager.RequestUserDataAfterAuthorization(openId);
}

void QZWeChat::HandleOnUserDataAfterAuthorizationComplete() {
    const std::optional<QZWeChatCustomPopupData> texts = parts->dataManager.GetCustomPopupData();
    // With no texts there is no button that could end the flow, so it ends here.
    if (!texts) return LeaveScreen();
    QZWeChatCustomPopup::ShowTwoButton(texts->PopupDescriptionText, texts->PopupOKText, texts->PopupCloseText,
                                       {this, [this](bool isOK) {
                                            // OK opens WeChat as well, but both answers leave the
                                            // screen.
                                            if (isOK) parts->sdkManager.TryOpenWeChatApp();
                                            LeaveScreen();
                                        }});
}

// What WeChat says

void QZWeChat::HandleOnWeChatAppNotInstalled() {
    using namespace QZWeChatCustomPopupConstStrings;
    QZWeChatCustomPopup::ShowOneButton(WeChatNotInstalled, WeChatNotInstalledOKText, {this, &QZWeChat::LeaveScreen});
}

void QZWeChat::HandleOnAuthLoginRefused() {
    // A refusal can come before the backend's data has, when there is no binding to cancel.
    if (parts->accountBindingManager) parts->accountBindingManager->AccountBindingCanceled();
}

void QZWeChat::HandleOnShareSucceed(QZWeChatSDKShareType shareType) {
    const Ref<QZBaseWeChatProxy> proxy = QZBaseWeChatProxy::Instance();
    // Without a proxy there is no one to tell, and the success is dropped.
    if (!proxy) return;
    if (shareType == QZWeChatSDKShareType::ShareToFriend) proxy->SendShareToFriendSucceedEvent();
    if (shareType == QZWeChatSDKShareType::ShareToMoments) proxy->SendShareToMomentsSucceedEvent();
}

void QZWeChat::HandleOnOpenAppFromWeChat() {
    // The user may come back when the flow is already over, and then there is no screen to leave.
    if (isOnScreen) LeaveScreen();
}

void QZWeChat::HandleOnApplicationPause() {
    Logger.Info("HandleOnApplicationPause");
    parts->sdkManager.CheckActionBackFromWeChatApp();
}

// What the data manager says

void QZWeChat::HandleOnAllDataReceived() {
    QZWeChatDataManager& data = parts->dataManager;
    // One for the run: a later report only brings new values.
    if (!parts->accountBindingManager)
        parts->accountBindingManager = std::make_unique<QZWeChatAccountBindingManager>(parts->sdkManager);
    // Runs for each report, so the existing manager takes over changed check times and intervals.
    parts->accountBindingManager->Initialize(data.GetBoundCheckTimes(), data.GetBoundCheckInterval());
    // Replaces the default that Initialize set.
    parts->popupManager.ToggleRawImageButtonInteraction(!data.IsWeChatPopupInteractionTurnedOff());
}

void QZWeChat::BeginSession() {
    // Image and user data can arrive in either order and repeatedly; the first of them starts the
    // session and later ones do nothing.
    if (std::exchange(isWeChatSessionActive, true)) return;
    if (parts && parts->runtimeHelper) parts->runtimeHelper->HandleOnSessionActive();
}

void QZWeChat::HandleOnPopupImageLoaded(Text bytes) {
    BeginSession();
    // Comes before the waiting popup is tried, so that it opens with the new image.
    parts->popupManager.UpdatePopupImage(bytes);
    TryShowWaitingPopup();
}

void QZWeChat::HandleOnUserDataUpdated() {
    BeginSession();
    const QZWeChatDataManager& data = parts->dataManager;
    // Without a game reward the first event is raised. With one, the second is raised if there are
    // game parameters, and neither if there are none.
    if (!data.IsGameReward())
        OnUserDataUpdatedWithNoGameRewards().Raise(IsUserFollowing(), data.GameParameters());
    else if (data.HasGameParameters())
        OnUserAndGameDataUpdated().Raise(IsUserFollowing(), data.GameParameters());
    // Tried after the events, and also when none was raised.
    TryShowWaitingPopup();
}

// Queries and services

bool QZWeChat::IsUserFollowing() const {
    return parts && parts->dataManager.IsUserFollowing();
}

std::string QZWeChat::UserInitialFollowDate_UTC() const {
    return parts ? parts->dataManager.UserInitialFollowDate_UTC() : "";
}

bool QZWeChat::GetCrmEnabledStatus() const {
    return parts && parts->dataManager.GetCrmEnabledStatus();
}

std::vector<QZWeChatMiniProgramConfigData> QZWeChat::GetMiniProgramConfigs() const {
    // No configs from the backend and no Initialize look the same to the caller: an empty list.
    return parts ? parts->dataManager.GetMiniProgramConfigs().value_or(std::vector<QZWeChatMiniProgramConfigData>())
                 : std::vector<QZWeChatMiniProgramConfigData>();
}

bool QZWeChat::IsWeChatPopupInteractionTurnedOff() const {
    return parts && parts->dataManager.IsWeChatPopupInteractionTurnedOff();
}

bool QZWeChat::IsWeChatAppInstalled() const {
    // False before Initialize too, which is why the calls below can use parts after this one test.
    return parts && parts->sdkManager.IsWeChatAppInstalled();
}

void QZWeChat::AuthLoginWeChat(Callback<Text> onAccepted) {
    // Before Initialize the request is dropped and `onAccepted` is never called.
    if (parts) parts->sdkManager.TryAuthLogin(std::move(onAccepted));
}

void QZWeChat::OpenWeChat() {
    if (IsWeChatAppInstalled()) parts->sdkManager.TryOpenWeChatApp();
}

void QZWeChat::ShareImageToFriend(Text data) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareImageToFriend(data);
}

void QZWeChat::ShareImageToMoments(Text data) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareImageToMoments(data);
}

void QZWeChat::ShareImageUrlToFriend(Text imageUrl) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareImageUrlToFriend(imageUrl);
}

void QZWeChat::ShareImageUrlToMoments(Text imageUrl) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareImageUrlToMoments(imageUrl);
}

void QZWeChat::ShareUrlToFriend(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareUrlToFriend(title, description, webPageUrl, thumbImageUrl);
}

void QZWeChat::ShareUrlToMoments(Text title, Text description, Text webPageUrl, Text thumbImageUrl) {
    if (IsWeChatAppInstalled()) parts->sdkManager.ShareUrlToMoments(title, description, webPageUrl, thumbImageUrl);
}

bool QZWeChat::OpenWeChatMiniProgram(Text miniProgramId, Text miniProgramPath) {
    // False means that nothing was asked of the SDK. True means that the request was handed over,
    // not that the mini program opened.
    if (!IsWeChatAppInstalled()) return false;
    parts->sdkManager.OpenWeChatMiniProgram(miniProgramId, miniProgramPath);
    return true;
}

std::optional<std::string> QZWeChat::TryGetNewWeChatLaunchAppData() const {
    if (!IsWeChatAppInstalled() || !parts->sdkManager.HasNewWeChatLaunchAppData()) return std::nullopt;
    std::string data = parts->sdkManager.GetWeChatLaunchAppData();
    // Empty launch data counts as none, so a caller that gets a value has text to work with.
    return data.empty() ? std::nullopt : std::optional(std::move(data));
}

bool QZWeChat::HasNewWeChatLaunchAppData() const {
    // Doesn't ask whether WeChat is installed, so it can be true while
    // TryGetNewWeChatLaunchAppData gives nothing.
    return parts && parts->sdkManager.HasNewWeChatLaunchAppData();
}

std::string QZWeChat::GetCacheWeChatLaunchAppData() const {
    // Gives the data whether or not it is new, and an empty string if WeChat isn't installed.
    return IsWeChatAppInstalled() ? parts->sdkManager.GetWeChatLaunchAppData() : "";
}
