/*
 * Places the entries in lines along the start axis and then mirrors them towards the chosen
 * corner. The line length is settled first, because the number of lines, the size given to Fit and
 * the place of each cell derive from it.
 */
#include "shell/ui/QZCustomGridLayoutGroup.h"

#include "engine/base/Lists.h"

void QZCustomGridLayoutGroup::Describe(Type<QZCustomGridLayoutGroup>& type) {
    type.Base<UIGridLayout>()
        .Optional("startCorner", &QZCustomGridLayoutGroup::startCorner)
        .Optional("startAxis", &QZCustomGridLayoutGroup::startAxis)
        .Optional("rows", &QZCustomGridLayoutGroup::rows);
}

int QZCustomGridLayoutGroup::LineLength(int count, Vec2 pitch) const {
    const int along = int(startAxis);
    const int fixedCount = columns > 0 ? columns : rows, fixedAxis = columns > 0 ? 0 : 1;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a cell.
    if (fixedCount <= 0) return int((Room().Size()[along] + spacing[along] + 0.001f) / pitch[along]);
    // Seven cells in three fixed rows, filled horizontally, need (7 + 2) / 3 = 3 to a line.
    return fixedAxis == along ? fixedCount : (count + fixedCount - 1) / fixedCount;
}

void QZCustomGridLayoutGroup::Arrange() {
    const auto cells = Entries();
    const int count = Count(cells), along = int(startAxis), across = 1 - along;
    if (count == 0) return Fit(across, 0);
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
    const int perLine = Clamp(LineLength(count, pitch), 1, count), lines = (count + perLine - 1) / perLine;
    Fit(across, float(lines) * pitch[across] - spacing[across]);

    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        Vec2 place, used;
        place[along] = float(i % perLine);
        place[across] = float(line);
        // With seven cells, three to a line, the last line uses 1.
        used[along] = float(std::min(perLine, count - line * perLine));
        used[across] = float(lines);
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) place.x = used.x - 1 - place.x;
        // Height grows upwards, so the first of three lines moves to place 2 for an upper corner.
        if (startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight) place.y = used.y - 1 - place.y;
        const Vec2 corner = Aligned(used * pitch - spacing).min + place * pitch;
        cells[i]->Occupy({corner, corner + cellSize});
    }
}
