/*
 * Checks the centres that the grid gives its children, for different corners, axes and line
 * counts.
 */
#include "shell/ui/QZCustomGridLayoutGroup.h"

#include "support/EngineTest.h"

using QZCustomGridLayoutGroupTest = EngineTest;

TEST_F(QZCustomGridLayoutGroupTest, AShortLastLineIsCentredByItself) {
    // The number of centres is also the number of children made. Five in rows of three leave two,
    // which go to -50 and 50 rather than under the first columns. The last case arranges an empty
    // grid.
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"", {{-100, 50}, {0, 50}, {100, 50}, {-50, -50}, {50, -50}}},
        {"startCorner: LowerRight", {{100, -50}, {0, -50}, {-100, -50}, {0, 50}}},
        {"startAxis: Vertical, columns: 2", {{-50, 50}, {-50, -50}, {50, 0}}},
        {"columns: 4", {{-50, 0}, {50, 0}}},
        {"rows: 2", {}},
    };
    for (const auto& [fields, centres] : cases) {
        const auto grid = Make(fmt::format("{{from: ui-rect, size: 320, QZCustomGridLayoutGroup: {{{}}}}}", fields));
        for (size_t i = 0; i < centres.size(); ++i) Make("{from: ui-rect}", grid);
        grid->Get<QZCustomGridLayoutGroup>()->Arrange();
        for (int i = 0; i < Count(centres); ++i)
            EXPECT_VEC_NEAR(Vec2(grid->Child(i)->LocalPosition()), centres[i]) << fields;
    }
}
