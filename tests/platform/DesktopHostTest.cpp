/*
 * Checks how a sibling process is started, with a shell script in the place of the program.
 */
#include "platform/device/DesktopHost.h"

#include "support/EngineTest.h"

TEST(DesktopHost, ASiblingGetsItsArgumentsUntouchedAndAFailedStartIsReported) {
    const TemporaryFolder folder;
    // The bars show where each argument ends. Renaming the finished file keeps the loop below from
    // reading half of it.
    const std::string script = folder.Write("sibling", R"(printf '%s|' "$@" > "$0.tmp"; mv "$0.tmp" "$0.out")");
    EXPECT_TRUE(DesktopHost({"sh", script, "--data-dir=a b"}).StartSibling({"mall", "$(x); y"}));
    for (int tries = 0; tries < 6000 && folder.Read("sibling.out").empty(); ++tries) usleep(10'000);
    EXPECT_EQ(folder.Read("sibling.out"), "--data-dir=a b|--area=mall|--location=$(x); y|");

    EXPECT_FALSE(DesktopHost({folder.Path() + "/missing"}).StartSibling({"mall"}));
}
