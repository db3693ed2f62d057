// A thing dropped on a floor behind one that would cover all of it comes to rest just in front of it. However that is
// found, things end where they always did: the save file and what the child sees stay the same.

#include "support/Fixtures.h"
#include "support/Heaps.h"

#include <fstream>
#include <sstream>

namespace {

TEST(Floor, ThingsDroppedInHeapsComeToRestWhereTheyAlwaysDid) {
    std::ifstream file(FixtureFile("heaps.txt"));
    std::string expected;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#')) expected += line + "\n";
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DropHeaps(160), expected);
}

} // namespace
