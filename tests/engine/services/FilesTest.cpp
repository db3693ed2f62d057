/*
 * Checks that files are replaced whole or not at all, that locks hold between processes, and which
 * names, private files and Base64 texts are accepted. A WriteInterceptor is called at each
 * WriteStep before it takes effect, and while it lives it can record the step, fail it by
 * returning false or end the process there. The tests then read the file and count its folder's
 * entries to see what was left behind.
 */
#include "engine/services/Files.h"

#include "support/EngineTest.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// In the order a fully durable write takes them, so each test can break every step in turn.
constexpr WriteStep AllSteps[] = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                  WriteStep::SyncFolder};

class FilesTest : public testing::Test {
protected:
    // A count of one means that no temporary file was left beside the save. The folder must exist
    // already, so a write has to come first.
    long FileCount() const { return std::distance(std::filesystem::directory_iterator(file.parent_path()), {}); }

    TemporaryFolder folder;
    // Declared after folder, whose path its initialiser uses. The shared folder does not exist
    // yet, so the first write has to create it.
    std::filesystem::path file = folder.Path() + "/shared/save.json";
};

TEST_F(FilesTest, AFailedStepIsReportedAndLeavesAWholeFile) {
    for (const WriteStep broken : AllSteps) {
        ASSERT_TRUE(Files::WriteAtomically(file, "old"));
        const WriteInterceptor interceptor([&](WriteStep step, const auto&) { return step != broken; });

        const FileResult result = Files::WriteAtomically(file, "new and longer");

        EXPECT_NE(result.error.find("save.json"), std::string::npos);
        // The rename is what puts the new text in place. A failure in SyncFolder comes after it,
        // so an error is reported although the new text already stands.
        EXPECT_EQ(Files::Read(file), broken == WriteStep::SyncFolder ? "new and longer" : "old");
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(FilesTest, DyingAtAnyStepLeavesAWholeFileAndTheNextWriteTidiesUp) {
    for (const WriteStep fatal : AllSteps) {
        ASSERT_TRUE(Files::WriteAtomically(file, "old"));
        const auto writeAndDie = [&] {
            const WriteInterceptor interceptor([&](WriteStep step, const auto&) {
                // _exit skips destructors and so cleans up nothing, much like a crash, and any
                // temporary file stays behind for the next write.
                if (step == fatal) ::_exit(9);
                return true;
            });
            (void)Files::WriteAtomically(file, "new and longer");
        };
        // The death test runs in a child process, so this one lives on to look at the file the
        // child left.
        EXPECT_EXIT(writeAndDie(), testing::ExitedWithCode(9), "");
        EXPECT_EQ(Files::Read(file), fatal == WriteStep::SyncFolder ? "new and longer" : "old");

        ASSERT_TRUE(Files::WriteAtomically(file, "x"));
        EXPECT_EQ(Files::Read(file), "x");
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(FilesTest, AWriteBetweenProcessesIsAtomicWithoutSyncing) {
    ASSERT_TRUE(Files::WriteAtomically(file, "old"));
    // Sync and SyncFolder are left out because this kind of write does not take them, as the
    // recorded steps below confirm.
    for (const WriteStep broken : {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Rename}) {
        const WriteInterceptor interceptor([&](WriteStep step, const auto&) { return step != broken; });
        EXPECT_FALSE(Files::WriteAtomically(file, "new", Durability::BetweenProcesses));
        EXPECT_EQ(Files::Read(file), "old");
    }
    std::vector<WriteStep> taken;
    const WriteInterceptor watcher([&](WriteStep step, const auto&) {
        taken.push_back(step);
        return true;
    });
    ASSERT_TRUE(Files::WriteAtomically(file, "new", Durability::BetweenProcesses));
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(taken, (std::vector{WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Rename}));
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilesTest, TwoWritersNeverMixTheirBytes) {
    // Different letters and lengths make a mixture or a cut-off file differ from both texts.
    const std::string first(200'000, 'a');
    const std::string second(50'000, 'b');
    const auto write = [&](const std::string& bytes) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(Files::WriteAtomically(file, bytes));
            const auto read = Files::Read(file);
            // Either text is right, since the other writer may have replaced the file between this
            // write and the read.
            EXPECT_TRUE(read == first || read == second);
        }
    };
    // The jthread joins when it is destroyed, so the other writer has finished before the fixture
    // removes the folder.
    const std::jthread other(write, first);
    write(second);
}

TEST_F(FilesTest, ReadingTellsMissingFromUnreadable) {
    std::error_code error;
    EXPECT_FALSE(Files::Read(file, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(Files::Read(folder.Path(), error));
    EXPECT_EQ(error, std::errc::is_a_directory);
}

// Another process holds the lock until it ends, and it ends killed: the lock is free at once, with no file to clear.
TEST_F(FilesTest, ALockIsHeldUntilItsHolderEndsHoweverItEnds) {
    const std::filesystem::path lock = folder.Path() + "/not/yet/there.lock";
    // The first pipe carries the child's answer. Nothing is ever written to the second, so reading
    // from it keeps the child alive, with its lock, until it is killed.
    int taken[2], stay[2];
    ASSERT_EQ(::pipe(taken), 0);
    ASSERT_EQ(::pipe(stay), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // The folders on the path do not exist yet, and taking the lock has to create them. A wait
        // of zero means one try without waiting.
        const FileLock held(lock, std::chrono::milliseconds(0));
        const char answer = held.IsHeld() ? 'y' : 'n';
        (void)!::write(taken[1], &answer, 1);
        char never;
        (void)!::read(stay[0], &never, 1);
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried for the lock, so the checks below cannot run too early.
    ASSERT_EQ(::read(taken[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    EXPECT_TRUE(FileLock::IsTaken(lock));
    {
        const FileLock refused(lock, std::chrono::milliseconds(0));
        EXPECT_FALSE(refused.IsHeld());
        EXPECT_NE(refused.Error().find("there.lock"), std::string::npos) << refused.Error();
    }

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // waitpid has returned, so the holder is certainly gone by now and the check does not race
    // with its end.
    EXPECT_FALSE(FileLock::IsTaken(lock));
    FileLock mine(lock, std::chrono::milliseconds(0));
    EXPECT_TRUE(mine.IsHeld());
    // Handed on, it is held once.
    const FileLock moved(std::move(mine));
    EXPECT_TRUE(moved.IsHeld());
    // Looks at the moved-from lock on purpose: it must no longer count itself as the holder.
    EXPECT_FALSE(mine.IsHeld());
    for (const int end : {taken[0], taken[1], stay[0], stay[1]}) ::close(end);
}

TEST(FileNames, OnlyPlainNamesAreSafe) {
    // Only the whole names "." and ".." are refused, so "..png" is as good as any other.
    for (const char* name : {"a b.png", "..png", "图.qzc"}) EXPECT_TRUE(Files::IsSafeName(name)) << name;
    for (const char* name : {"", ".", "..", "../a", "/etc", "a\\b", "a\nb"})
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    // The length is passed because a C string would end at the zero byte and leave just "a", a
    // plain name.
    EXPECT_FALSE(Files::IsSafeName(std::string("a\0b", 3)));
    EXPECT_FALSE(Files::IsSafeName(std::string(300, 'a')));
}

TEST_F(FilesTest, APrivateFileIsReadOnlyWhenNoOneElseCouldHaveWrittenIt) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Files::WriteAtomically(file, "mine"));
    const fs::path link = file.parent_path() / "link";
    fs::create_symlink(file, link);
    // What decides is whether the group or others may write. The owner's own permissions make no
    // difference as long as the file can be read.
    const std::pair<fs::perms, bool> cases[]{{fs::perms::owner_read | fs::perms::owner_write, true},
                                             {fs::perms::owner_read, true},
                                             {fs::perms::owner_all | fs::perms::group_write, false},
                                             {fs::perms::owner_all | fs::perms::others_write, false}};
    for (const auto& [permissions, isRead] : cases) {
        fs::permissions(file, permissions);
        EXPECT_EQ(Files::ReadPrivate(file).has_value(), isRead) << int(permissions);
        // Refused even in the cases where the file behind the link is accepted.
        EXPECT_FALSE(Files::ReadPrivate(link)) << "through a link";
    }
    EXPECT_FALSE(Files::ReadPrivate(file.parent_path())) << "a folder";
    EXPECT_FALSE(Files::ReadPrivate(file.parent_path() / "missing"));
}

TEST(Base64Test, TextsGoThereAndBack) {
    // One to four bytes cover each amount of padding. In the last case the length keeps the zero
    // byte: FF 00 splits into the six-bit values 63, 48 and 0, which are "/wA" and one "=".
    const std::pair<std::string_view, std::string_view> cases[]{
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\xff\x00", 2), "/wA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, a letter after padding, too much padding, a character outside the
    // alphabet, and text going on after the padding.
    for (const char* broken : {"Zg", "Zg=a", "Z===", "Zm9v!A==", "Zg==Zg=="})
        EXPECT_FALSE(FromBase64(broken)) << broken;
}

} // namespace
