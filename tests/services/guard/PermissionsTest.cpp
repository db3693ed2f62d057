/*
 * Checks how permission requests travel from the game to the device and how the answer comes back,
 * on Android, iOS and a desktop. A test starts a fresh run on one platform, sends requests through
 * the handler, taps whatever window appears and compares the collected answers with one expected
 * string. The answers pile up in order in a shared text, so a request that stays unanswered leaves
 * that text as it was. Start has to come first in a handler test, because it chooses the platform
 * and attaches the listeners that fill the text.
 */
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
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
        // The profile is filled after the restart and before the modules launch, so the modules
        // already find the chosen platform and language when they initialise.
        Restart();
        Device::Profile().platform = platform;
        Device::Profile().SetLocale(locale);
        // As the sample tablet's user, who keeps the camera.
        if (platform == DevicePlatform::Android) Device::Profile().permissions["CAMERA"] = PermissionState::WillDeny;
        QZBase::Instance()->LaunchUtilitiesAndModules();
        Run(1);
        const Ref<QZPermissionHandler> handler = QZPermissionHandler::Instance();
        // Both listeners append to one text, as in "CAMERA:yes " with a closing space. Order and
        // repetition therefore count in the comparisons: two grants of the camera read "CAMERA:yes
        // CAMERA:yes ".
        handler->OnPermissionRequestAuthorized.Add(this,
                                                   [this](const std::string& type) { answers += type + ":yes "; });
        handler->OnPermissionRequestDenied.Add(this, [this](const std::string& type) { answers += type + ":no "; });
        return handler;
    }
    template <class Request> void Ask(Request request) {
        // The request goes to the current handler instance, so a test need not keep the one that
        // Start returns. Half a second then leaves enough frames for a reply that takes several of
        // them, or for a popup to open.
        QZPermissionHandler::Instance()->RequestPermission(request);
        Run(0.5f);
    }

    std::string answers;
};

// In Chinese the explanation popup stands in front of the system's question. Declining it counts
// as the answer no, and the permission itself stays ungranted.
TEST_F(Permissions, AChineseAndroidExplainsFirstAndADeclineAsksNothingFurther) {
    Start(DevicePlatform::Android, "zh_CN");
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    EXPECT_TRUE(Shows("本应用需要在此设备上保存图片和游戏进度。"));
    TapLabel("取消");
    EXPECT_EQ(answers, "WRITE_EXTERNAL_STORAGE:no ");
    EXPECT_FALSE(Device::HasPermission("WRITE_EXTERNAL_STORAGE"));

    // The earlier decline is not held against the player: the same request brings the explanation
    // up again, and confirming it leads on to the system, which grants it. The expected text holds
    // both answers, since nothing clears it in between.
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
    // A grant shows in HasPermission as well as in the callback. A permission that belongs to iOS
    // simply reads as not held on Android.
    EXPECT_TRUE(QZPermissionHandler::Instance()->HasPermission(QZPermissionWriteExternalStorageDataAndroid()));
    EXPECT_FALSE(QZPermissionHandler::Instance()->HasPermission(QZPermissionPhotoLibraryDataIOS()));
}

TEST_F(Permissions, AnExplanationMayBeAskedForAnywhereAndInTheDevicesOwnDialog) {
    Start(DevicePlatform::Android);
    // PhotoLibrary has no explanation text of its own here, so a placeholder naming the permission
    // is shown instead of an empty popup. Cancelling it still gives a regular no.
    Ask(QZPermissionRequestPhotoLibraryDataIOS(QZPermissionPhotoLibraryDataIOS(), Rationale::Always));
    EXPECT_TRUE(Shows("Missing rationale for permission PhotoLibrary"));
    TapLabel("Cancel");
    // The request brings its own text, and the last argument selects the device's own dialog. OK
    // only closes the explanation; the no that follows comes from the profile, where the camera is
    // set to WillDeny.
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Always, "Say cheese?", true));
    EXPECT_TRUE(Shows("Say cheese?"));
    TapLabel("OK");
    Run(0.5f);
    EXPECT_EQ(answers, "PhotoLibrary:no CAMERA:no ");
    // The redirect text puts a readable name in place of the permission's type, RECORD_AUDIO
    // becoming Microphone. A type without such a name yields a placeholder with the type in it.
    EXPECT_EQ(QZPermissionDefaultRationale::GetLocalizedSettingsRedirect("RECORD_AUDIO"),
              "Please allow Microphone for this app in the Settings of this device.");
    EXPECT_EQ(QZPermissionDefaultRationale::GetLocalizedSettingsRedirect("WRITE_SETTINGS"),
              "Missing key for permission WRITE_SETTINGS");
}

TEST_F(Permissions, OnADesktopTheWindowAsksAsTheSystemWouldAndTheSettingsPageSwitches) {
    const Ref<QZPermissionHandler> handler = Start(DevicePlatform::Linux);
    // On a desktop the state lives in the preferences under two keys per permission, one for
    // whether it is held and one for how the last request ended. The camera's request state is
    // already written when the modules are up.
    EXPECT_EQ(Preferences::GetText("RequestPermissionCAMERA"), "NotDetermined");
    // The module's own explanation still comes first.
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Always));
    TapLabel("OK");
    Run(0.5f);
    EXPECT_TRUE(Shows("CAMERA"));
    TapLabel("Allow");
    EXPECT_EQ(answers, "CAMERA:yes ");
    EXPECT_EQ(Preferences::GetText("HasPermissionCAMERA"), "true");
    EXPECT_EQ(Preferences::GetText("RequestPermissionCAMERA"), "Authorized");
    EXPECT_FALSE(handler->CanRequestPermission(QZPermissionCameraData()));
    // The stored Authorized answers this request without a window, which is why a second yes
    // arrives with nothing tapped.
    Ask(QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Never));
    EXPECT_EQ(answers, "CAMERA:yes CAMERA:yes ");

    // Nothing stored counts as not yet asked.
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    EXPECT_TRUE(Shows("WRITE_EXTERNAL_STORAGE"));
    TapLabel("Don't allow");
    EXPECT_EQ(Preferences::GetText("RequestPermissionWRITE_EXTERNAL_STORAGE"), "Denied");
    EXPECT_FALSE(handler->CanRequestPermission(QZPermissionWriteExternalStorageDataAndroid()));
    // A stored denial works the same way: no window opens, yet the caller still hears a second no.
    // Code waiting for the callback is therefore not left hanging.
    Ask(QZPermissionRequestWriteExternalStorageDataAndroid());
    EXPECT_FALSE(Shows("WRITE_EXTERNAL_STORAGE"));
    EXPECT_EQ(answers, "CAMERA:yes CAMERA:yes WRITE_EXTERNAL_STORAGE:no WRITE_EXTERNAL_STORAGE:no ");

    handler->ShowAppSettings();
    Step();
    // Each tap flips one switch. The camera was allowed and goes off, while the microphone had not
    // been granted and goes on.
    TapLabel("Camera");
    TapLabel("Microphone");
    EXPECT_FALSE(handler->HasPermission(QZPermissionCameraData()));
    EXPECT_TRUE(handler->HasPermission(QZPermissionMicrophoneData()));
    answers.clear();
    // Requests made after the switching are answered from the new states without another tap, so
    // the settings page has to change the request state along with HasPermission.
    Ask(QZPermissionRequestCameraData());
    Ask(QZPermissionRequestMicrophoneData());
    EXPECT_EQ(answers, "CAMERA:no RECORD_AUDIO:yes ");

    // A stored state that is no answer brings nothing.
    Preferences::SetText("RequestPermissionRECORD_AUDIO", "Maybe");
    Ask(QZPermissionRequestMicrophoneData());
    EXPECT_EQ(answers, "CAMERA:no RECORD_AUDIO:yes ");
}

TEST_F(Permissions, AnAndroidRequestIsAnsweredOnceAFrameAfterThePluginWithoutThePrefix) {
    Start(DevicePlatform::Android);
    // This handle is used to read which calls the plug-in received. The first scripted reply is
    // limited to the camera by its argument, and the one without a condition is what the
    // microphone request meets.
    const Plugin helper(QZPermissionHelperAndroid::PluginName);
    // The plug-in answers twice, and then with a state that is neither yes nor no.
    Device::Profile().plugins = {{.plugin = std::string(QZPermissionHelperAndroid::PluginName),
                                  .method = "requestPermission",
                                  .when = {"android.permission.CAMERA"},
                                  .reply = "Authorized"},
                                 {.plugin = std::string(QZPermissionHelperAndroid::PluginName),
                                  .method = "requestPermission",
                                  .reply = "Restricted"}};
    // The request is made directly instead of through Ask, which would run half a second and skip
    // past the frame in which the answer must still be outstanding.
    QZPermissionHandler::Instance()->RequestPermission(
        QZPermissionRequestCameraData(QZPermissionCameraData(), Rationale::Never));
    // The plug-in's reply comes in the next frame and the dispatcher hands it over one frame after that.
    Step();
    EXPECT_EQ(answers, "");
    Run(0.5f);
    EXPECT_EQ(answers, "CAMERA:yes ");
    // The plug-in is given the full Android name, while the listeners above heard plain CAMERA.
    // The prefix is added on the way out and taken off on the way back.
    EXPECT_EQ(helper.Calls("requestPermission").back().arguments.front(), "android.permission.CAMERA");

    Ask(QZPermissionRequestMicrophoneData(QZPermissionMicrophoneData(), Rationale::Never));
    EXPECT_EQ(answers, "CAMERA:yes ");

    // Only the first of two answers to one receiver counts.
    QZPermissionHelperAndroid::PermissionResult heard(
        this, [this](const std::string& name, const std::string& result) { answers += name + "=" + result + " "; });
    // Used directly, a receiver reports the name exactly as it was given, prefix included. Denied
    // comes first and wins; the later Authorized is dropped. The result is read after some frames
    // because it is not delivered within the call.
    const auto receiver = std::make_shared<QZPermissionCallBackAndroid>("android.permission.CAMERA", heard);
    receiver->OnRequestPermissionResult("Denied");
    receiver->OnRequestPermissionResult("Authorized");
    Run(0.5f);
    EXPECT_EQ(answers, "CAMERA:yes android.permission.CAMERA=Denied ");

    // What it does not know is neither asked nor answered.
    const size_t asked = helper.Calls().size();
    Ask(QZPermissionRequestPhotoLibraryDataIOS(QZPermissionPhotoLibraryDataIOS(), Rationale::Never));
    EXPECT_EQ(helper.Calls().size(), asked);
    EXPECT_EQ(answers, "CAMERA:yes android.permission.CAMERA=Denied ");
}

TEST_F(Permissions, IOSAnswersNoAndNamesWhatItDoesNotKnow) {
    const Ref<QZPermissionHandler> handler = Start(DevicePlatform::IOS);
    // The expected error is announced before the call that logs it. An Android permission is
    // reported by that error and reads as not held, and a camera request gets no callback of
    // either kind.
    ExpectError("IOS platform don't have this permission!");
    EXPECT_FALSE(handler->HasPermission(QZPermissionWriteExternalStorageDataAndroid()));
    EXPECT_FALSE(handler->CanRequestPermission(QZPermissionCameraData()));
    Ask(QZPermissionRequestCameraData());
    EXPECT_EQ(answers, "");
}

TEST(PermissionsKinds, OnlyTheListedOnesAreSensitive) {
    // The comparison respects case: CAMERA is sensitive and camera is not. Callers have to pass
    // the type exactly as the permission data spells it.
    for (const auto& [type, sensitive] : {std::pair{"CAMERA", true},
                                          {"WRITE_SETTINGS", true},
                                          {"camera", false},
                                          {"PhotoLibrary", false},
                                          {"Notification", false}})
        EXPECT_EQ(QZPermissionHandler::IsSensitivePermission(type), sensitive) << type;
}

} // namespace
