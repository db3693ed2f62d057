/*
 * Lays pictures out in a grid of labelled cells and saves the result as a PNG. The entry point
 * gathers the pictures of the sheets it finds, the grid picks columns and cell size from their
 * count, and each cell is then drawn by itself into one software-painted bitmap. Positions are in
 * pixels with y growing upwards, so a cell hangs down from its top left corner.
 */
#include "engine/drawing/sheets/ContactSheet.h"

#include "engine/assets/Assets.h"
#include "engine/base/Failure.h"
#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/TextLayout.h"
#include "engine/drawing/sheets/SheetLibrary.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr int PreferredWidth = 2000;
constexpr int SmallestCell = 120;
constexpr int LargestCell = 300;
constexpr int LabelHeight = 44;
constexpr float Margin = 6.f;
constexpr float MaxPixelsPerUnit = 60.f;
constexpr Color Paper{0.86f, 0.89f, 0.9f, 1.f};
constexpr Color PivotColor{1.f, 0.f, 0.f, 1.f};

void DrawCell(Painter& painter, Picture picture, Vec2 topLeft, float side) {
    const Vec2 size = picture.Size();
    // With a side of 300, a picture 6 units across gets 288 / 6 = 48 pixels per unit; one of 2
    // units would get 144 and is held to 60. The 0.01 keeps an empty size from dividing by zero.
    const float scale = std::min((side - 2.f * Margin) / std::max({size.x, size.y, 0.01f}), MaxPixelsPerUnit);
    const Vec2 center = topLeft + Vec2(side, -side) / 2.f;
    const Vec2 pivot = center - (picture.Bounds().min + size / 2.f) * scale;
    // The clip takes in the label strip, so a name that wraps to many lines is cut off before the
    // row below.
    painter.PushClip({topLeft - Vec2(0.f, side + LabelHeight), topLeft + Vec2(side, 0.f)});
    painter.DrawPicture(picture, Placement::At(pivot, scale));
    for (const Vec2& arm : {Vec2(4.f, 0.5f), Vec2(0.5f, 4.f)}) painter.FillRect({pivot - arm, pivot + arm}, PivotColor);

    TextStyle style;
    style.size = 11.f;
    style.alignment = TextAlignment::Center;
    style.wrapWidth = side;
    const TextLayout label(fmt::format("{} {:.1f}x{:.1f}", picture.Name(), size.x, size.y), style);
    painter.DrawText(label, Placement::At(topLeft - Vec2(0.f, side)));
    painter.PopClip();
}

// Needs at least one picture, as it divides by the columns. Ten pictures give ceil(sqrt(16)) = 4
// columns, 3 rows and a side of 500 clamped to 300.
Bitmap DrawGrid(const std::vector<Picture>& pictures) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
    const int rows = (count + columns - 1) / columns;
    const int side =
        std::min(std::clamp(PreferredWidth / columns, SmallestCell, LargestCell), Bitmap::MaxSide / columns);
    const int rowHeight = side + LabelHeight;
    SoftwarePainter painter;
    return painter.Capture(columns * side, rows * rowHeight, [&] {
        painter.Clear(Paper);
        for (int index = 0; index < count; ++index) {
            // The first row has the highest y, which puts it at the top.
            const glm::ivec2 topLeft(index % columns * side, (rows - index / columns) * rowHeight);
            DrawCell(painter, pictures[index], topLeft, static_cast<float>(side));
        }
    });
}

} // namespace

void WriteContactSheet(const std::string& path, const std::string& pngFile) {
    auto sheets = SheetLibrary::Packaged().Under(path);
    if (sheets.empty())
        sheets = SheetLibrary::Packaged().Under(std::filesystem::path(Assets::ProgramFolder()) / "assets" / path);
    std::vector<Picture> pictures;
    for (const Sheet* sheet : sheets) {
        // One unreadable sheet stops the whole run before anything is drawn.
        if (!sheet->IsReadable()) throw Failure(sheet->Problems().front());
        for (const SheetPicture& picture : sheet->Pictures()) pictures.emplace_back(&picture);
    }
    if (pictures.empty()) Fail("{}: the game has no pictures there", path);
    if (!DrawGrid(pictures).SavePng(pngFile)) Fail("{}: cannot be written", pngFile);
}
