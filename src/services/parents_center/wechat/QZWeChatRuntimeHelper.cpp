/*
 * Brings together two things that can happen in either order, a pending update alert and an active
 * WeChat session, and shows the alert once both are there. The updater's event is bound only after
 * the framework has launched its modules. Apart from that, the component passes on the app's
 * return to the front as an event.
 */
#include "services/parents_center/wechat/QZWeChatRuntimeHelper.h"

#include "services/backend/updater/QZUpdater.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"

void QZWeChatRuntimeHelper::Describe(Type<QZWeChatRuntimeHelper>& type) {
    type.Base<Component>();
}

void QZWeChatRuntimeHelper::Initialize() {
    Self()->KeepAcrossScenes();
    QZBase::Instance()->OnUtilitiesAndModulesLaunched.Bind(this,
                                                           &QZWeChatRuntimeHelper::HandleOnUtilitiesAndModulesLaunched);
}

void QZWeChatRuntimeHelper::HandleOnUtilitiesAndModulesLaunched() {
    const Ref<QZUpdater> updater = QZUpdater::Instance();
    if (!updater) return;
    updater->OnAlertPending.Bind(this, &QZWeChatRuntimeHelper::HandleOnAlertPending);
    // Set before the session check below, because HandleOnSessionActive returns at once while this
    // is false.
    isWatchingUpdates = true;
    // The session may have begun already.
    if (QZWeChat::Instance().IsWeChatSessionActive()) HandleOnSessionActive();
}

void QZWeChatRuntimeHelper::HandleOnAlertPending() {
    // Without a session the alert stays pending, and HandleOnSessionActive asks for it later.
    if (QZWeChat::Instance().IsWeChatSessionActive()) QZUpdater::Instance()->ShowAlert();
}

void QZWeChatRuntimeHelper::HandleOnSessionActive() {
    if (!isWatchingUpdates) return;
    if (const Ref<QZUpdater> updater = QZUpdater::Instance(); updater && updater->IsAlertPending())
        updater->ShowAlert();
}

void QZWeChatRuntimeHelper::OnAppPaused(bool paused) {
    // Coming back from WeChat is coming back to the front.
    if (!paused) HandleOnApplicationPause.Raise();
}

bool QZWeChatBuildPlatformChecker::IsHuaweiPlatform() {
    return QZBaseRuntimePlatformHelper::GetTargetPlatform() == QZPlatform::Huawei;
}
