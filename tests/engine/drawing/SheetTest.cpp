#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "engine/drawing/sheets/SheetLibrary.h"
#include "support/EngineTest.h"

namespace {

class SheetTest : public testing::Test {
protected:
    SheetLibrary& Load(std::string_view body) {
        const auto palette =
            folder.Write("palette.css", "/* {} */ .red{fill:#f00} .blue{fill:#00f} .shade{fill:#000;opacity:.5}");
        const auto sheet =
            folder.Write("toys.svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg'>\n{}</svg>", body));
        return library.emplace(palette, std::vector<std::filesystem::path>{sheet});
    }
    Picture Draw(std::string_view shapes) {
        return Picture(Load(fmt::format("<g id='a'>{}</g>", shapes)).Find("toys")->Find("a"));
    }

    TemporaryFolder folder;
    std::optional<SheetLibrary> library;
    SoftwarePainter painter;
};

TEST_F(SheetTest, MeasuresBorrowedShapesRoundThePivot) {
    const Sheet* sheet = Load("<defs><rect id='brick' class='red' width='40' height='80'/></defs>"
                              "<g id='wall-1'><use href='#brick' x='-10' y='-80'/></g>"
                              "<g id='wall-2'><use href='#wall-1' transform='scale(2)'/></g>")
                             .Find("toys");
    const Picture picture(sheet->Find("wall-2"));
    EXPECT_VEC_NEAR(picture.Bounds().min, Vec2(-0.5f, 0.f));
    EXPECT_VEC_NEAR(picture.Bounds().max, Vec2(1.5f, 4.f));
    EXPECT_VEC_NEAR(picture.Pivot(), Vec2(0.25f, 1.f));
    EXPECT_EQ(picture.FlipBook().size(), 2U);
    EXPECT_EQ(sheet->Find("brick"), nullptr);
}

TEST_F(SheetTest, TheCheckNamesTheFileAndLineOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'>\n<rect></g>", "toys.svg:3: malformed XML"},
        {"<g id='a'><circle r='1'/></g>\n<g id='a'/>", "toys.svg:3: the id 'a' is used twice"},
        {"<g id='a'/>", "toys.svg:2: the picture 'a' is empty"},
        {"<g id='a'><circle r='1' class='red mauve'/></g>", "toys.svg:2: the palette has no class 'mauve'"},
        {"<g id='a'><circle r='1'/><use href='#b'/></g>", "toys.svg:2: nothing has the id 'b'"},
        {"<g id='a'><circle r='1' stroke='url(#b)'/></g>", "toys.svg:2: nothing has the id 'b'"},
    };
    for (const auto& [body, message] : cases) {
        const auto problems = Load(body).Check();
        ASSERT_EQ(problems.size(), 1U) << body;
        EXPECT_NE(problems[0].find(message), std::string::npos) << problems[0];
    }
    const std::vector<std::filesystem::path> twins{folder.Write("a/x.svg", "<svg/>"),
                                                   folder.Write("b/x.svg", "<svg/>")};
    EXPECT_EQ(SheetLibrary("", twins).Check().size(), 1U);
}

TEST_F(SheetTest, ATranslucentRoomOfManyTilesHasNoSeams) {
    const Picture room =
        Draw("<rect class='shade' x='-1000' y='-1000' width='2000' height='2000'/><circle r='9' cx='900'/>");
    const Bitmap shot = painter.Capture(700, 700, [&] {
        painter.DrawPicture(room, Placement::At({350.3f, 349.6f}, 29.3f, 7.f));
    });
    const auto [least, most] = std::ranges::minmax(shot.Pixels());
    EXPECT_EQ(least, most);
    EXPECT_NEAR(shot.ColorAt(0, 0).a, 0.5f, 0.01f);
}

TEST_F(SheetTest, ATranslucentPatternFillsATileNarrowerThanItsCell) {
    const Picture floor = Draw("<pattern id='boards' width='400' height='40' patternUnits='userSpaceOnUse'>"
                               "<rect class='red' opacity='.5' width='400' height='40'/></pattern>"
                               "<rect fill='url(#boards)' y='-40' width='600' height='40'/>");
    const Bitmap shot = painter.Capture(600, 40, [&] { painter.DrawPicture(floor, Placement::At({}, 40.f)); });
    for (int column = 2; column < 598; ++column) ASSERT_NEAR(shot.ColorAt(column, 20).a, 0.5f, 0.02f) << column;
}

TEST_F(SheetTest, EdgesHaveNoDarkFringe) {
    const Picture ball = Draw("<circle class='red' r='30'/>");
    const Bitmap shot = painter.Capture(64, 64, [&] {
        painter.Clear(Color::White());
        painter.DrawPicture(ball, Placement::At({31.7f, 32.4f}, 33.f, 20.f));
    });
    EXPECT_EQ(shot.ColorAt(32, 32), (Color{1, 0, 0, 1}));
    for (const Bitmap::Pixel pixel : shot.Pixels()) ASSERT_GE(pixel >> 16 & 0xff, 254U);
}

TEST_F(SheetTest, RastersServeSmallZoomsAndGoWhenOverBudget) {
    const Picture ball = Draw("<circle class='blue' r='30'/>");
    RasterCache& cache = painter.Rasters();
    const Raster* first = cache.Use(ball, Vec2(40.f), false);
    ASSERT_NE(first, nullptr);
    for (const float density : {28.f, 46.f}) EXPECT_EQ(cache.Use(ball, Vec2(density), false), first);
    EXPECT_FALSE(cache.IsBusy());

    EXPECT_EQ(cache.Use(ball, Vec2(160.f), false), first);
    cache.Finish();
    cache.SetBudget(0);
    cache.BeginFrame();
    const Raster* sharp = cache.Use(ball, Vec2(160.f), false);
    EXPECT_GE(sharp->pixelsPerUnit.x, 160.f);
    cache.BeginFrame();
    EXPECT_EQ(cache.Bytes(), sharp->bytes);
}

TEST_F(SheetTest, ALargePictureOfOneColourIsKeptAsAPixel) {
    const Sheet* sheet = Load("<g id='veil'><rect class='shade' x='-60' y='-60' width='120' height='120'/></g>"
                              "<g id='lamp'><rect class='shade' x='-60' y='-60' width='120' height='120'/>"
                              "<circle class='red' r='3'/></g>")
                             .Find("toys");
    const Picture veil(sheet->Find("veil"));
    RasterCache& cache = painter.Rasters();
    cache.Prepare(veil, Vec2(400.f), false);
    cache.Finish();
    EXPECT_EQ(cache.Bytes(), sizeof(Bitmap::Pixel));
    const Bitmap shot = painter.Capture(300, 200, [&] { painter.DrawPicture(veil, Placement::At({150, 100}, 400.f)); });
    const auto [least, most] = std::ranges::minmax(shot.Pixels());
    EXPECT_EQ(least, most);
    EXPECT_NEAR(shot.ColorAt(0, 0).a, 0.5f, 0.01f);

    cache.Prepare(Picture(sheet->Find("lamp")), Vec2(400.f), false);
    cache.Finish();
    EXPECT_GT(cache.Bytes(), std::size_t{1} << 20);
}

TEST_F(SheetTest, NewRastersTakeTheUnusedOnesPlaceInsteadOfJoiningThem) {
    const Sheet* sheet =
        Load("<g id='old'><circle class='red' r='30'/></g><g id='new'><circle class='blue' r='30'/></g>").Find("toys");
    RasterCache& cache = painter.Rasters();
    const Raster* old = cache.Use(Picture(sheet->Find("old")), Vec2(40.f), false);
    ASSERT_NE(old, nullptr);
    const std::size_t oneBall = old->bytes;
    cache.SetBudget(oneBall);
    cache.BeginFrame();

    // The old one is not drawn in this frame, so it makes room before the new one is taken in.
    cache.Prepare(Picture(sheet->Find("new")), Vec2(40.f), false);
    cache.Finish();
    EXPECT_EQ(cache.Bytes(), oneBall);
    const Raster* made = cache.Use(Picture(sheet->Find("new")), Vec2(40.f), false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bytes, cache.Bytes());
}

} // namespace
