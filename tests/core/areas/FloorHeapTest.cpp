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
    // The house holds other things than when these were written down: the same kinds go down at the same points.
    std::vector<int> kinds;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#')) {
            expected += line + "\n";
            kinds.push_back(std::stoi(line));
        }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DropHeaps(int(kinds.size()), kinds), expected);
}

} // namespace
