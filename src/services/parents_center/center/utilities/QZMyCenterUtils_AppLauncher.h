#pragma once

#include "engine/Prelude.h"

class QZMyCenterUtils_GenericNativeCallbackHandler;

/// A platform's way of starting another app.
class QZMyCenterUtils_AppLauncherHelper : public Tracked {
public:
    static constexpr std::string_view OnLaunchAppSuccessCallbackMethodName = "HandleOnSuccess";
    static constexpr std::string_view OnLaunchAppFailedCallbackMethodName = "HandleOnFailed";

    virtual std::string_view CLASS_NAME() const = 0;
    /// Makes the object to which the answers come.
    virtual void Initialize();
    virtual void LaunchApp(const std::string& appIdentifier) = 0;

    Event<> OnLaunchAppSuccess;
    Event<> OnLaunchAppFailed;

protected:
    Ref<QZMyCenterUtils_GenericNativeCallbackHandler> callbackHandler;

private:
    void HandleOnSuccess();
    void HandleOnFailed();
};

class QZMyCenterUtils_AppLauncherHelperAndroid : public QZMyCenterUtils_AppLauncherHelper {
public:
    static constexpr std::string_view ANDROID_KOTLIN_CLASS_WITH_NAMESPACE =
        "com.kestova.qzmycenter.utilities.applauncher.QZMyCenterUtils_AppLauncherHelperAndroid";
    static constexpr std::string_view INITIALIZE_METHOD_NAME = "Initialize";
    static constexpr std::string_view LAUNCH_App_METHOD_NAME = "LaunchApp";

    std::string_view CLASS_NAME() const override { return "QZMyCenterUtils_AppLauncherHelperAndroid"; }
    void Initialize() override;
    void LaunchApp(const std::string& appIdentifier) override;
};

/// Does nothing yet: iOS has no way in.
class QZMyCenterUtils_AppLauncherHelperIOS : public QZMyCenterUtils_AppLauncherHelper {
public:
    std::string_view CLASS_NAME() const override { return "QZMyCenterUtils_AppLauncherHelperIOS"; }
    void LaunchApp(const std::string&) override {}
};

/// Starts another installed app by its identifier, where the platform can.
class QZMyCenterUtils_AppLauncher : public Tracked {
public:
    QZMyCenterUtils_AppLauncher();
    ~QZMyCenterUtils_AppLauncher() override;

    /// Where no platform can, nothing answers.
    void LaunchApp(const std::string& appIdentifier);

    Event<> OnLaunchAppSuccess;
    Event<> OnLaunchAppFailed;

private:
    std::unique_ptr<QZMyCenterUtils_AppLauncherHelper> appLauncher;
};
