#include "services/parents_center/center/utilities/QZMyCenterUtils_AppLauncher.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/utilities/QZMyCenterUtils_GenericNativeCallbackHandler.h"

using Helper = QZMyCenterUtils_AppLauncherHelper;
using Android = QZMyCenterUtils_AppLauncherHelperAndroid;

void Helper::Initialize() {
    callbackHandler = QZMyCenterUtils_GenericNativeCallbackHandler::Create();
    callbackHandler->OnSuccess.Add(this, &Helper::HandleOnSuccess);
    callbackHandler->OnFailed.Add(this, &Helper::HandleOnFailed);
}

void Helper::HandleOnSuccess() {
    QZMyCenterLogger(CLASS_NAME()).Info("OnLaunchAppSuccess");
    OnLaunchAppSuccess.Raise();
}

void Helper::HandleOnFailed() {
    QZMyCenterLogger(CLASS_NAME()).Info("OnLaunchAppFailed");
    OnLaunchAppFailed.Raise();
}

void Android::Initialize() {
    Helper::Initialize();
    Plugin(ANDROID_KOTLIN_CLASS_WITH_NAMESPACE)
        .Call(INITIALIZE_METHOD_NAME, {callbackHandler->ObjectName(), std::string(OnLaunchAppSuccessCallbackMethodName),
                                       std::string(OnLaunchAppFailedCallbackMethodName)});
}

void Android::LaunchApp(const std::string& appIdentifier) {
    Plugin(ANDROID_KOTLIN_CLASS_WITH_NAMESPACE).Call(LAUNCH_App_METHOD_NAME, {appIdentifier});
    QZMyCenterLogger(CLASS_NAME()).Info("Launching App: {}", appIdentifier);
}

QZMyCenterUtils_AppLauncher::QZMyCenterUtils_AppLauncher() {
    if (Device::IsIOS())
        appLauncher = std::make_unique<QZMyCenterUtils_AppLauncherHelperIOS>();
    else if (Device::IsAndroid())
        appLauncher = std::make_unique<QZMyCenterUtils_AppLauncherHelperAndroid>();
    if (!appLauncher) return;
    appLauncher->Initialize();
    appLauncher->OnLaunchAppSuccess.Add(this, [this] { OnLaunchAppSuccess.Raise(); });
    appLauncher->OnLaunchAppFailed.Add(this, [this] { OnLaunchAppFailed.Raise(); });
}

QZMyCenterUtils_AppLauncher::~QZMyCenterUtils_AppLauncher() = default;

void QZMyCenterUtils_AppLauncher::LaunchApp(const std::string& appIdentifier) {
    if (appLauncher) appLauncher->LaunchApp(appIdentifier);
}
