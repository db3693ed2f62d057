/*
 * Checks the file cache of the backend over restarts: how long an entry lives, which names it
 * accepts and how it recovers its registry. The cache keeps files in one folder per key and a
 * registry of them in the preferences, and the tests set the two against each other.
 */
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "services/backend/cache/QZBaseCacher.h"
#include "support/EngineTest.h"

namespace {

class Cacher : public EngineTest {
protected:
    static Ref<QZBaseCacher> Cache() { return QZBaseCacher::Instance(); }
    void RestartAfterDays(int days) {
        // The clock moves by whole days while the time zone shifts by an hour and a half, so ages
        // must hold up under a changed offset.
        options.unixSeconds += days * 86400;
        options.utcOffsetSeconds -= 5400;
        Restart();
    }
};

TEST_F(Cacher, DropsWhatWasNotUsedForTwoWeeks) {
    for (const char* name : {"read.png", "peeked.png"}) Cache()->WriteToCache("News", name, name);
    RestartAfterDays(13);
    std::optional<std::string> bytes;
    ASSERT_TRUE(Cache()->ReadFromCache("News", "read.png", {this, [&](const auto& read) { bytes = read; }}));
    EXPECT_EQ(Cache()->ReadFromCacheNonAsync("News", "peeked.png"), "peeked.png");
    Step();
    EXPECT_EQ(bytes, "read.png");

    // Fifteen days after the write, "read.png" was last used two days ago. The synchronous read of
    // "peeked.png" didn't count as use, so its file is gone.
    RestartAfterDays(2);
    EXPECT_TRUE(Cache()->IsCached("News", "read.png"));
    EXPECT_FALSE(Files::Exists(QZBaseCacher::GetCacheFilePath("News", "peeked.png")));
}

TEST_F(Cacher, NamesAreDecodedOnceAndStayInTheirFolder) {
    for (const auto& [key, name] : {std::pair{"News", "..%2F..%2Fsave"}, {"..", "a"}, {"a/b", "c"}, {"News", ""}}) {
        EXPECT_FALSE(Cache()->WriteToCache(key, name, "x")) << key << name;
        EXPECT_FALSE(Cache()->RemoveFileFromCache(key, name)) << key << name;
    }
    // Decoded once this is "..%2Fa b.png", a plain file name; a second decoding would turn it into
    // a path out of the folder.
    ASSERT_TRUE(Cache()->WriteToCache("News", "..%252Fa%20b.png", "x"));
    Restart();
    EXPECT_TRUE(Cache()->IsCached("News", "..%252Fa b.png"));
    Cache()->ClearCache("News");
    EXPECT_TRUE(std::filesystem::is_empty(QZBaseCacher::GetCachePath("News")));
}

TEST_F(Cacher, ADamagedRegistryIsRebuiltFromTheDisk) {
    ASSERT_TRUE(Files::WriteAtomically(QZBaseCacher::GetCacheFilePath("News", "found.png"), "x"));
    std::filesystem::create_directory(QZBaseCacher::GetCachePath("Empty"));
    // "yesterday" is no usable time, so the entry has to come from the file itself, and the folder
    // without files is removed.
    Preferences::SetText(QZBaseCacherRegistry::PreferencesKey, R"({"News": {"found.png": "yesterday"}})");
    EXPECT_TRUE(Cache()->IsCached("News", "found.png"));
    EXPECT_FALSE(std::filesystem::exists(QZBaseCacher::GetCachePath("Empty")));
}

} // namespace
