/*
 * Checks how the areas of the app family map to locations, scene ids and store packages, and how
 * one app finds, opens or inherits data from another. What counts as present depends on the
 * defined scenes, so the fixture defines one for the street and one for the pets. Device answers
 * such as the store, the installed apps and the plugin results are set in the device profile
 * before the call under test.
 */
#include "shell/game/family/AppFamily.h"
#include "app/Launch.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/objects/Scenes.h"
#include "engine/services/Files.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/family/UpdateChecker.h"
#include "support/EngineTest.h"

namespace Linker = QZApplicationLinkerManager;
using OddmereApplicationLinkerHelper::GetAppURL;

namespace {

class AppFamilyTest : public EngineTest {
protected:
    AppFamilyTest() {
        for (const char* location : {"House1", "EnchantedCafe"}) Scenes::Define(location, "{}");
    }

    // Returns either the resolved area or the text of the failure, so both outcomes can be
    // compared as strings.
    static std::string Resolve(std::string area, std::string location) {
        try {
            return ResolveDestination({.area = std::move(area), .location = std::move(location)}).area;
        } catch (const Failure& failure) {
            return failure.what();
        }
    }
};

TEST_F(AppFamilyTest, ALocationImpliesItsAreaAndWhatDoesNotExistIsNamed) {
    EXPECT_EQ(Resolve("", "EnchantedCafe"), "pets");
    EXPECT_EQ(Resolve("street", "House1"), "street");
    EXPECT_EQ(Resolve("pets", "House1"), "the location 'House1' is in the area 'street', not in 'pets'");
    // "SharedStreet", "Start" and "Dummy" are refused in the same way as a name that means
    // nothing.
    for (const char* name : {"Moon", "SharedStreet", "Start", "Dummy"})
        EXPECT_TRUE(Resolve("", name).starts_with(fmt::format("there is no location '{}'", name))) << Resolve("", name);
    for (const Games area : AppFamily::Areas()) {
        const std::string answer = Resolve(AppFamily::AppName(area), "");
        // An area given without a location fails with this message exactly when it has no
        // locations.
        EXPECT_EQ(ContainsText(answer, "has no locations yet"), AppFamily::Locations(area).empty()) << answer;
    }
}

TEST_F(AppFamilyTest, EveryAreaHasItsRecord) {
    for (const Games area : AppFamily::Areas()) {
        Restart();
        Device::SetAppName(AppFamily::AppName(area));
        EXPECT_EQ(OddmereGameName::GameName(), area);
        // Dividing by IdsPerGame leaves only the area part of an id, so this checks that the main
        // scene lies in its own area's range.
        EXPECT_EQ(OddmereGameName::MainSceneID() / IdsPerGame, int(area) / IdsPerGame);
        // An area outside the build may lack its main location; one inside must have it.
        EXPECT_TRUE(!AppFamily::IsInBuild(area) || AppFamily::HasLocation(OddmereGameName::MainSceneID()));
        EXPECT_EQ(OddmereGameName::GetTitleText(QZBaseLanguage::Thai), "Oddmere " + EnumName(area));
    }
}

TEST_F(AppFamilyTest, AnAreaWithLocationsIsInstalledAndTheRunningOneAlways) {
    // The upper-case id shows that the lookup ignores case. No list of installed apps is set here,
    // so the answer follows the build.
    for (const Games area : AppFamily::Areas())
        EXPECT_EQ(Linker::HasApplicationInstalled(ToUpper(GetAppURL(area))), AppFamily::IsInBuild(area));

    // From here the device has a list that names neither app. The street is the running app and
    // still counts as installed, while the pets no longer do.
    Device::Profile().installedApps.emplace();
    EXPECT_TRUE(Linker::HasApplicationInstalled(GetAppURL(Games::Street)));
    EXPECT_FALSE(Linker::HasApplicationInstalled(GetAppURL(Games::Pets)));
}

TEST_F(AppFamilyTest, PackageIdsFollowTheStoreAndStayInstalled) {
    // The suffix is not always the store's name: Huawei adds ".huawei", but Oppo adds
    // ".nearme.gamecenter".
    const std::pair<const char*, const char*> cases[] = {{"Google", "com.kestova.oddmere.pet"},
                                                         {"Huawei", "com.kestova.oddmere.pet.huawei"},
                                                         {"Oppo", "com.kestova.oddmere.pet.nearme.gamecenter"}};
    for (const auto& [store, id] : cases) {
        Restart();
        // Defined again after the restart, because the pets count as installed only while they
        // have a location.
        Scenes::Define("EnchantedCafe", "{}");
        Device::Profile().store = store;
        EXPECT_EQ(GetAppURL(40400), id);
        EXPECT_TRUE(Linker::HasApplicationInstalled(id));
    }
}

TEST_F(AppFamilyTest, APortalIsReadOnce) {
    Device::Profile().plugins = {
        {.plugin = "com.kestova.applinker.AppLinker", .method = "getSourceGameID", .result = "4"},
        {.plugin = "com.kestova.applinker.AppLinker", .method = "getTargetSceneID", .result = "10100"}};
    int source = 0, target = 0;
    EXPECT_TRUE(Linker::HasPortal(source, target));
    EXPECT_EQ(std::pair(source, target), std::pair(4, 10100));
    // The profile has not been touched, yet the second call finds no portal, so the same jump is
    // not made twice.
    EXPECT_FALSE(Linker::HasPortal(source, target));
}

TEST_F(AppFamilyTest, MigrationLeavesNoHalfFileAndNeverOverwrites) {
    Device::Profile().platform = DevicePlatform::Android;
    Device::Profile().apiLevel = 30;
    folder.Write("external/savedata.json", "the old save");
    {
        // Refuses only the Write step and lets the others pass, so the migration breaks off
        // midway. The block ends the interceptor before the retry.
        const WriteInterceptor fullDisk([](WriteStep step, const auto&) { return step != WriteStep::Write; });
        ExpectError("failed to migrate savedata.json!");
        Linker::AndroidMigrateSaveFile("savedata.json");
        // A partial file left here would pass for a finished migration, and as existing files are
        // not overwritten, the retry below would never repair it.
        EXPECT_FALSE(Files::Exists(Linker::GetSharedFolderPath() + "/savedata.json"));
    }
    Linker::AndroidMigrateSaveFile("savedata.json");
    // Changes the source after a successful migration; the shared copy must keep the first
    // content, or newer progress in it could be lost.
    folder.Write("external/savedata.json", "changed since");
    Linker::AndroidMigrateSaveFile("savedata.json");
    EXPECT_EQ(folder.Read("shared/savedata.json"), "the old save");
}

TEST_F(AppFamilyTest, OnlyMajorAndMinorNumbersAskForAnUpdate) {
    // Parts compare as numbers, so 1.9 is lower than 1.10, and the third part is ignored. A
    // leading "v" is accepted, but an empty part, a letter after a digit or a number too large for
    // an int gives false, so no update is asked for.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.9", "1.3.0", true}, {"1.9", "1.10", true},  {"1.3.9", "1.3.10", false},      {"2", "1.9", false},
        {"1..2", "2.0", false},   {"1.2b", "2.0", false}, {"1.0", "99999999999.0", false}, {"v1.0", "1.1", true}};
    for (const auto& [current, live, isLower] : cases)
        EXPECT_EQ(VersionCompareHelper::LowerThanLiveVersion(current, live), isLower) << current << " " << live;
}

} // namespace
