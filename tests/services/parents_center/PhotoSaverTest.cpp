/*
 * Checks saving a picture on a desktop and on a simulated Android phone, and launching another app
 * through the phone's plugin. The phone tests set the platform in the device profile before they
 * build a saver or launcher, then read the calls the plugin recorded and send replies addressed to
 * an object name. A saver's events are collected as words in its own list, so a test can assert
 * their order as well as their absence. The final test parses folder settings text and needs no
 * device.
 */
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "platform/device/DesktopHost.h"
#include "services/parents_center/center/utilities/QZMyCenterUtils_AppLauncher.h"
#include "services/parents_center/center/utilities/QZMyCenterUtils_PhotoSaver.h"
#include "shell/framework/QZBase.h"
#include "support/InterfaceTest.h"

namespace {

class PhotoSaver : public InterfaceTest {
protected:
    /// The events of one saver, in order.
    void Follow(QZMyCenterUtils_PhotoSaver& saver) {
        // The lambdas keep this pointer. It stays valid when a later Follow adds another list,
        // because appending to a deque does not move its elements; a growing vector could leave it
        // dangling.
        std::vector<std::string>* noted = &events.emplace_back();
        saver.OnAuthorized.Add(this, [noted] { noted->push_back("authorized"); });
        saver.OnDenied.Add(this, [noted] { noted->push_back("denied"); });
        saver.OnSavedPhotoSucceed.Add(this, [noted] { noted->push_back("saved"); });
        saver.OnSavedPhotoFailed.Add(this, [noted] { noted->push_back("failed"); });
    }
    // Lists stand in the order of the Follow calls, so events.at(0) belongs to the saver followed
    // first.
    std::deque<std::vector<std::string>> events;
};

TEST_F(PhotoSaver, OnTheDesktopThePictureLandsInThePicturesFolderOrTheSaveFails) {
    QZMyCenterUtils_PhotoSaver saver;
    Follow(saver);
    const std::string photo = folder.Write("photo.png", "png bytes");
    saver.TrySavePhoto(photo);
    // The save is still pending when the call returns, which is what makes the next request arrive
    // at a busy saver.
    EXPECT_TRUE(saver.IsSaving());
    saver.TrySavePhoto(folder.Write("other.png", "ignored"));
    Step(2);
    const std::filesystem::path saved = Device::PicturesFolder() / QZMyCenterUtils_PhotoSavingHelper::FileNameForNow();
    EXPECT_EQ(Files::Read(saved), "png bytes");
    EXPECT_FALSE(saver.IsSaving());

    // A second picture within the same second keeps the first one.
    saver.TrySavePhoto(folder.Write("again.png", "more bytes"));
    Step(2);
    // The suffix goes between stem and extension: a taken name x.png gives x-2.png.
    EXPECT_EQ(Files::Read(saved.parent_path() / (saved.stem().string() + "-2.png")), "more bytes");
    EXPECT_EQ(Files::Read(saved), "png bytes");

    saver.TrySavePhoto(folder.Path() + "/missing.png");
    Step(2);
    // Four requests leave three entries, since the one made during a running save raises no event
    // at all, not even "failed".
    EXPECT_EQ(events.at(0), (std::vector<std::string>{"saved", "saved", "failed"}));
}

TEST_F(PhotoSaver, OnAPhoneThePermissionsModuleAsksAndOnlyItsAnswerForStorageCounts) {
    Restart();
    Device::Profile().platform = DevicePlatform::Android;
    // The locale decides the language of the explanation looked up below.
    Device::Profile().SetLocale("zh_CN");
    QZBase::Instance()->LaunchUtilitiesAndModules();
    Run(1);
    QZMyCenterUtils_PhotoSaver saver;
    Follow(saver);
    saver.TrySavePhoto("/sdcard/a.png");
    Run(0.5f);
    EXPECT_TRUE(Shows("本应用需要在此设备上保存图片和游戏进度。"));
    // Answers for all permissions come through this one event, so the saver has to filter by name;
    // without that, a camera answer would start the save.
    QZPermissionHandler::Instance()->OnPermissionRequestAuthorized.Raise("CAMERA");
    EXPECT_TRUE(events.at(0).empty());

    TapLabel("确定");
    Run(0.5f);
    const Plugin plugin(QZMyCenterUtilsPhotoSavingHelperAndroid::KotlinClassNamespace);
    // The plugin has sent no result yet, so "authorized" stands alone and the saver is still busy.
    EXPECT_EQ(events.at(0), (std::vector<std::string>{"authorized"}));
    EXPECT_EQ(plugin.Calls("SaveImage").at(0).arguments.at(0), "/sdcard/a.png");
    EXPECT_TRUE(saver.IsSaving());
}

TEST_F(PhotoSaver, OnAPhoneEachSaverHearsOnlyItsOwnAnswersAndNeedsThePermission) {
    Device::Profile().platform = DevicePlatform::Android;
    QZMyCenterUtils_PhotoSaver first, second;
    Follow(first);
    Follow(second);
    const Plugin plugin(QZMyCenterUtilsPhotoSavingHelperAndroid::KotlinClassNamespace);
    // Building a saver makes one Initialize call, whose first argument is the object name its
    // replies must carry. Two savers with the same name would hear each other's results.
    const auto initialized = plugin.Calls("Initialize");
    ASSERT_EQ(initialized.size(), 2u);
    const std::string firstObject = initialized[0].arguments.at(0);
    EXPECT_NE(firstObject, initialized[1].arguments.at(0));

    first.TrySavePhoto("/sdcard/a.png");
    EXPECT_EQ(plugin.Calls("SaveImage").at(0).arguments,
              (std::vector<std::string>{"/sdcard/a.png", QZMyCenterUtils_PhotoSavingHelper::FileNameForNow()}));
    Plugin::Send({firstObject, "HandleOnSuccess", "ok"});
    Step(2);
    EXPECT_EQ(events.at(0), (std::vector<std::string>{"authorized", "saved"}));
    EXPECT_TRUE(events.at(1).empty());

    // The refusal is reported within the call, with no step between, and the plugin's count stays
    // at the first saver's one call.
    Device::Profile().permissions["WRITE_EXTERNAL_STORAGE"] = PermissionState::DeniedForGood;
    second.TrySavePhoto("/sdcard/b.png");
    EXPECT_EQ(events.at(1), (std::vector<std::string>{"denied"}));
    EXPECT_EQ(plugin.Calls("SaveImage").size(), 1u);
}

TEST_F(PhotoSaver, TheLauncherGoesThroughThePhonesPluginAndAnswersThroughItsObject) {
    Device::Profile().platform = DevicePlatform::Android;
    QZMyCenterUtils_AppLauncher launcher;
    int failures = 0;
    launcher.OnLaunchAppFailed.Add(this, [&] { ++failures; });
    launcher.LaunchApp("com.example.app");
    const Plugin plugin(QZMyCenterUtils_AppLauncherHelperAndroid::ANDROID_KOTLIN_CLASS_WITH_NAMESPACE);
    EXPECT_EQ(plugin.Calls("LaunchApp").at(0).arguments, (std::vector<std::string>{"com.example.app"}));
    // The reply uses the name the launcher itself registered, so the test does not depend on how
    // that name is formed.
    Plugin::Send({plugin.Calls("Initialize").at(0).arguments.at(0), "HandleOnFailed", "no such app"});
    Step(2);
    EXPECT_EQ(failures, 1);
}

TEST(DesktopPictures, TheUsersPicturesFolderComesFromTheirFolderSettings) {
    // $HOME is replaced by the home passed in, so "$HOME/Bilder" with /home/ann gives
    // /home/ann/Bilder. Comments and other keys are skipped, and leading blanks or a missing final
    // newline do no harm. A relative path gives no folder.
    const struct {
        const char* text;
        const char* folder;
    } cases[]{{"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
              {"# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_PICTURES_DIR=\"/data/pics\"", "/data/pics"},
              {"XDG_PICTURES_DIR=\"relative\"", ""},
              {"", ""}};
    for (const auto& entry : cases)
        EXPECT_EQ(DesktopHost::ReadPicturesFolder(entry.text, "/home/ann"), entry.folder) << entry.text;
}

} // namespace
