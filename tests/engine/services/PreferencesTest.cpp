/*
 * Checks what becomes of preferences over runs of the engine, a failed save and a damaged file.
 * Changes are held in memory until a save, which a pause and an orderly end of the run both bring
 * about.
 */
#include "engine/services/Preferences.h"

#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "support/EngineTest.h"

namespace {

class PreferencesTest : public EngineTest {
protected:
    void Crash() {
        // With the engine destroyed before Restart can end it in order, changes since the last
        // save are lost.
        engine.reset();
        Restart();
    }
};

TEST_F(PreferencesTest, ValuesOutliveARunWithTheirTypesAndStayWithTheirApp) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetText("name", "7");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    // Set while the run is already quitting, so the last save has to come after the listeners of
    // OnQuit.
    engine->OnQuit.Add(this, [] { Preferences::SetInt("last word", 1); });
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetText("name"), "7");
    // The text "7" is not turned into a number: asked for as an int, it gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_TRUE(Preferences::Has("last word"));

    Restart();
    Device::SetAppName("mall");
    EXPECT_FALSE(Preferences::Has("count"));
}

TEST_F(PreferencesTest, APauseSavesAndAFailedSaveIsTriedAgain) {
    Preferences::SetInt("before", 1);
    {
        const WriteInterceptor fullDisk([](WriteStep, const auto&) { return false; });
        ExpectError("preferences.json");
        EXPECT_FALSE(Preferences::Save());
    }
    // The failed save must leave the change marked as unsaved, or this pause would find nothing to
    // write.
    engine->SetPaused(true);
    Preferences::SetInt("after", 1);
    Crash();

    EXPECT_TRUE(Preferences::Has("before"));
    EXPECT_FALSE(Preferences::Has("after"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    folder.Write("street/preferences.json", "{\"count\": ");
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_EQ(folder.Read("street/preferences.json.damaged"), "{\"count\": ");

    // A second damaged file goes beside the first, which stays as it was.
    Restart();
    folder.Write("street/preferences.json", "[7");
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_EQ(folder.Read("street/preferences.json.damaged"), "{\"count\": ");
    EXPECT_EQ(folder.Read("street/preferences.json.damaged-2"), "[7");
}

} // namespace
