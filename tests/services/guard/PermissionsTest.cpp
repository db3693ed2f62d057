#include "engine/device/Device.h"
#include "engine/services/Preferences.h"
#include "services/guard/permissions/QZPermissionHandler.h"
#include "services/guard/permissions/QZPermissionHelperAndroid.h"
#include "services/guard/permissions/QZPermissionHelperEditor.h"
#include "services/guard/permissions/QZPermissionHelperIOS.h"
#include "shell/framework/QZBase.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "support/InterfaceTest.h"

namespace {

using Rationale = QZPermissionHandler::ShowRationaleType;

class Permissions : public InterfaceTest {
protected:
    /// A new run on that device, up to the initialised modules.
    Ref<QZPermissionHandler> Start(DevicePlatform platform, std::string_view locale = "en_US") {
        Restart();
        Device::Profile().platform = platform;
        Device::Profile().SetLocale(locale);
        // As the sample tablet's user, who keeps the camera.
        if (platform == DevicePlatform::Android) Device::Profile().permissions["CAMERA"] = PermissionState::WillDeny;
        QZBase::Instance()->LaunchUtilitiesAndModules();
        Run(1);
        const Ref<QZPermissionHandler> handler = QZPermissionHandler::Instance();
        handler->OnPermissionRequestAuthorized.Add(this,
                                                   [this](const std::string& type) { answers += type + ":yes "; });
        handler->OnPermissionRequestDenied.Add(this, [this](const std::string& type) { answers += type + ":no "; });
        return handler;
    }
    template <class Request> void Ask(Request request) {
        QZPermissionHandler::Instance()->RequestPermission(request);
        Run(0.5f);
    }

    std::string answers;
};

TEST_F(Permissions, AChineseAndroidExplainsFirstAndADeclineAsksNothingFurther) {
    Start(DevicePlatform::Android, "zh_CN");
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    EXPECT_TRUE(Shows("本应用需要在此设备上保存图片和游戏进度。"));
    TapLabel("取消");
    EXPECT_EQ(answers, "WRITE_EXTERNAL_STORAGE:no ");
    EXPECT_FALSE(Device::HasPermission("WRITE_EXTERNAL_STORAGE"));

    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    TapLabel("确定");
    Run(0.5f);
    EXPECT_EQ(answers, "WRITE_EXTERNAL_STORAGE:no WRITE_EXTERNAL_STORAGE:yes ");
}

TEST_F(Permissions, ElsewhereTheSystemIsAskedStraightAway) {
    Start(DevicePlatform::Android);
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Never));
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    // The profile's user says no to the camera.
    EXPECT_EQ(answers, "WRITE_EXTERNAL_STORAGE:yes CAMERA:no ");
    EXPECT_TRUE(QZPermissionHandler::Instance()->HasPermission(QZPermissionWriteExternalStorageDataAndroid()));
    EXPECT_FALSE(QZPermissionHandler::Instance()->HasPermission(QZPermissionPhotoLibraryDataIOS()));
}

TEST_F(Permissions, AnExplanationMayBeAskedForAnywhereAndInTheDevicesOwnDialog) {
    Start(DevicePlatform::Android);
    Ask(QZPermissionRequestPhotoLibraryDataIOS(QZPermissionPhotoLibraryDataIOS(), Rationale::Always));
    EXPECT_TRUE(Shows("Missing rationale for permission PhotoLibrary"));
    TapLabel("Cancel");
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Always, "Say cheese?", true));
    EXPECT_TRUE(Shows("Say cheese?"));
    TapLabel("OK");
    Run(0.5f);
    EXPECT_EQ(answers, "PhotoLibrary:no CAMERA:no ");
    EXPECT_EQ(QZPermissionDefaultRationale::GetLocalizedSettingsRedirect("RECORD_AUDIO"),
              "Please allow Microphone for this app in the Settings of this device.");
    EXPECT_EQ(QZPermissionDefaultRationale::GetLocalizedSettingsRedirect("WRITE_SETTINGS"),
              "Missing key for permission WRITE_SETTINGS");
}

TEST_F(Permissions, ADesktopPlayerIsAskedNothingAndTheSettingsPageSwitchesThePermission) {
    const Ref<QZPermissionHandler> handler = Start(DevicePlatform::Linux);
    EXPECT_EQ(Preferences::GetText("RequestPermissionCAMERA"), "NotDetermined");
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Always));
    EXPECT_FALSE(QZGenericPopupManager::IsShowing());
    EXPECT_EQ(answers, "CAMERA:yes ");
    EXPECT_EQ(Preferences::GetText("HasPermissionCAMERA"), "true");
    EXPECT_FALSE(handler->CanRequestPermission(QZPermissionCameraData()));

    handler->ShowAppSettings();
    Step();
    TapLabel("Camera");
    TapLabel("Microphone");
    EXPECT_FALSE(handler->HasPermission(QZPermissionCameraData()));
    EXPECT_TRUE(handler->HasPermission(QZPermissionMicrophoneData()));
    Ask(QZPermissionRequestCameraData());
    EXPECT_EQ(answers, "CAMERA:yes CAMERA:no ");
    // A type with nothing stored is granted as the device would.
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    EXPECT_EQ(answers, "CAMERA:yes CAMERA:no WRITE_EXTERNAL_STORAGE:yes ");
}

TEST_F(Permissions, IOSAnswersNoAndNamesWhatItDoesNotKnow) {
    const Ref<QZPermissionHandler> handler = Start(DevicePlatform::IOS);
    ExpectError("IOS platform don't have this permission!");
    EXPECT_FALSE(handler->HasPermission(QZPermissionWriteExternalStorageDataAndroid()));
    EXPECT_FALSE(handler->CanRequestPermission(QZPermissionCameraData()));
    Ask(QZPermissionRequestCameraData());
    EXPECT_EQ(answers, "");
}

TEST(PermissionsKinds, OnlyTheListedOnesAreSensitive) {
    for (const auto& [type, sensitive] : {std::pair{"CAMERA", true},
                                          {"WRITE_SETTINGS", true},
                                          {"camera", false},
                                          {"PhotoLibrary", false},
                                          {"Notification", false}})
        EXPECT_EQ(QZPermissionHandler::IsSensitivePermission(type), sensitive) << type;
}

} // namespace
