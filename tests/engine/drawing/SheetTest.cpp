/*
 * Draws small SVG sheets, written to a temporary folder, and checks both the pixels that come out
 * and what the raster cache holds at each step. The fixture turns SVG text into pictures. Tests
 * then order rasters with `Prepare` or `Use`, wait with `Finish` or `FinishNeeded`, and move on
 * with `BeginFrame`. What gets dropped depends on that order, because a raster used in the frame
 * just ended outlives the next `BeginFrame`, even with a budget of zero. Where coverage matters
 * more than colour, a painter that counts hits per pixel stands in for the real one.
 */
#include "engine/drawing/SoftwarePainter.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "engine/drawing/sheets/SheetLibrary.h"
#include "support/EngineTest.h"

#include <set>

namespace {

/// Counts how often each of its pixels is drawn, and with which textures, instead of painting them.
class CoveragePainter final : public Painter {
public:
    explicit CoveragePainter(glm::ivec2 size) : size(size), hits(static_cast<std::size_t>(size.x * size.y)) {}

    Vec2 Size() const override { return size; }
    // Forgets the textures along with the counts, so that `Used` and `HolesAndOverlaps` speak of
    // what was drawn since the last clear. A test that compares two draws has to clear between
    // them.
    void Clear(Color /*color*/) override {
        std::ranges::fill(hits, 0);
        used.clear();
    }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        // Noted before any pixel is tested, so a texture counts as used even if its triangles
        // cover no sample on the surface.
        used.insert(texture);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vec2 a = vertices[indices[first]].position;
            const Vec2 b = vertices[indices[first + 1]].position;
            const Vec2 c = vertices[indices[first + 2]].position;
            // Twice the signed area of the triangle that the three points form. Its sign tells on
            // which side of the line the point lies: from (0,0) to (1,0), the point (0,1) gives 1
            // and the point (0,-1) gives -1.
            const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            };
            // The triangle's bounding box, cut to the surface so that `IndexOf` stays within
            // `hits`. A triangle wholly outside leaves `low` past `high` on some axis, and the
            // loops below then do nothing.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), glm::ivec2(0));
            const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), size - 1);
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x) {
                    // Off the centre, so that no sample lies on an edge shared by two triangles.
                    const Vec2 point = Vec2(x, y) + Vec2(0.5031f, 0.4973f);
                    // A sample is inside when it lies on the same side of all three edges. Either
                    // sign will do, so mirrored triangles count as well. One without area hits
                    // nothing, since its three values sum to zero and cannot share a sign.
                    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
                    if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)) ++hits[IndexOf(x, y)];
                }
        }
    }
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override {
        // Only the size is kept. The tests tell textures apart by address, so each call has to
        // give an object of its own.
        return std::make_shared<Blank>(glm::ivec2(bitmap.Width(), bitmap.Height()));
    }

    /// The pixels in the rectangle drawn never, and those drawn more than once.
    std::pair<int, int> HolesAndOverlaps(const Rect& pixels) const {
        std::pair<int, int> found;
        // The maximum is exclusive: from x 22 to 1618 the columns 22 to 1617 are read. Columns are
        // cut to the surface, while rows are taken as given, so the caller keeps the rectangle
        // within the height.
        for (int y = int(pixels.min.y); y < int(pixels.max.y); ++y)
            for (int x = std::max(int(pixels.min.x), 0); x < std::min(int(pixels.max.x), size.x); ++x) {
                const int count = hits[IndexOf(x, y)];
                // A pixel hit exactly once adds to neither number, so a pair of zeros means that
                // the rectangle is covered without gap or double drawing.
                found.first += count == 0;
                found.second += count > 1;
            }
        return found;
    }
    bool Used(const Raster& raster) const {
        // Goes by the textures the tiles hold now, so the answer is meant for right after the
        // draw, before the cache swaps any of them.
        return std::ranges::any_of(raster.tiles,
                                   [&](const Raster::Tile& tile) { return used.contains(tile.texture.get()); });
    }

private:
    struct Blank final : Texture {
        explicit Blank(glm::ivec2 size) : size(size) {}
        // Takes a bitmap smaller than the texture too, so a tile may move into the texture of a
        // larger one. It is refused as soon as one side is too long, whatever the area.
        bool Update(const Bitmap& bitmap) override { return bitmap.Width() <= size.x && bitmap.Height() <= size.y; }
        glm::ivec2 Size() const override { return size; }
        glm::ivec2 size;
    };
    std::size_t IndexOf(int x, int y) const {
        // Row by row from the top of `hits`. Widened before the product, so the multiplication is
        // not done in `int`.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
    }
    // Clips are ignored: a pixel counts as drawn even where a clip would have hidden it. Offscreen
    // drawing gives back an empty bitmap, so this painter is of use for counts and not for
    // captures.
    void SetClip(const Rect& /*rect*/) override {}
    void BeginOffscreen(int /*width*/, int /*height*/) override {}
    Bitmap EndOffscreen() override { return {}; }

    glm::ivec2 size;
    std::vector<int> hits;
    // The addresses are compared and not followed, so a texture may be destroyed while it is still
    // listed here.
    std::set<const Texture*> used;
};

// Fixture that goes from SVG text to a library on disk, and from there to pictures for its own
// painter. The painter brings a raster cache of its own, so each test starts with nothing made and
// with the default budgets.
class SheetTest : public testing::Test {
protected:
    // Four bytes to the pixel, so 40 by 80 pixels come to 12800. Widened first, as the product is
    // a size in memory.
    static std::size_t BytesOf(glm::ivec2 pixels) { return std::size_t(pixels.x) * std::size_t(pixels.y) * 4; }
    SheetLibrary& Load(std::string_view body) {
        // The first rule follows a CSS comment with braces in it, so every test that paints in red
        // also relies on the palette reader passing over comments. The class `shade` is black at
        // half opacity, which makes gaps and double drawing visible in the alpha.
        const auto palette =
            folder.Write("palette.css", "/* {} */ .red{fill:#f00} .blue{fill:#00f} .shade{fill:#000;opacity:.5}");
        const auto sheet =
            folder.Write("toys.svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg'>\n{}</svg>", body));
        // `emplace` destroys the library of an earlier call first, so sheets found in that one
        // must not be used after this.
        return library.emplace(palette, std::vector<std::filesystem::path>{sheet});
    }
    Picture Draw(std::string_view shapes) {
        // Each call replaces the library, so a test that needs two pictures at once puts both
        // groups into one `Load` instead of drawing twice.
        return Picture(Load(fmt::format("<g id='a'>{}</g>", shapes)).Find("toys")->Find("a"));
    }

    /// Four tiles wide at 40 pixels to the unit, the first under the left quarter; its stand-in is one.
    Picture Strip() {
        // 1600 by 80 sheet units are 40 by 2 world units. The circle in the middle gives it a
        // second colour; without one, a large picture is kept as a single pixel and there would be
        // no tiles to test.
        return Draw(
            "<rect class='red' y='-80' width='1600' height='80'/><circle class='blue' cx='800' cy='-40' r='30'/>");
    }
    // As many pixels as there are sheet units to a world unit, so at this density the 1600 units
    // of the strip are 1600 pixels.
    static constexpr float StripDensity = 40.f;

    /// Makes `old`, then `next` within a budget that holds only the first: gives the second's raster, and the texture
    /// that the first had. Where `isNextStored`, `next` was made and dropped before, so that it comes from the store.
    std::pair<const Raster*, std::weak_ptr<Texture>> MakeInPlaceOf(Picture old, Picture next,
                                                                   bool isNextStored = true) {
        // An empty result means that a step on the way failed. Callers assert on the raster before
        // they look at the texture.
        RasterCache& cache = painter.Rasters();
        if (isNextStored) {
            if (!cache.Use(next, Vec2(40.f), false, next.Bounds()).raster) return {};
            // With no budget, the first `BeginFrame` ends the frame in which `next` was used and
            // the second finds it unused and drops it to the store. The default budget is then
            // restored so that `old` can be made and kept.
            cache.SetBudget(0);
            cache.BeginFrame();
            cache.BeginFrame();
            cache.SetBudget(RasterCache::DefaultBudgetBytes);
            if (cache.Store().Count() != 1) return {};
        }
        const Raster* made = cache.Use(old, Vec2(40.f), false, old.Bounds()).raster;
        if (!made) return {};
        // Held weakly, so that this handle does not keep the texture alive. Later `lock` shows
        // whether the new tile took it over, and `expired` whether it is gone.
        const std::weak_ptr<Texture> oldTexture = made->tiles.front().texture;
        // Set to exactly what `old` takes, so there is no room for both. `BeginFrame` has to come
        // before `Prepare`: after it `old` is no longer drawn in the current frame and may give
        // way to `next`.
        cache.SetBudget(made->bytes);
        cache.BeginFrame();
        cache.Prepare(next, Vec2(40.f), false, {next.Bounds(), true});
        cache.FinishNeeded();
        return {cache.Use(next, Vec2(40.f), false, next.Bounds()).raster, oldTexture};
    }

    TemporaryFolder folder;
    std::optional<SheetLibrary> library;
    SoftwarePainter painter;
};

TEST_F(SheetTest, MeasuresBorrowedShapesRoundThePivot) {
    // The brick spans x -10 to 30 and y -80 to 0. Doubled by the outer group that is -20 to 60 and
    // -160 to 0. At 40 units to the world unit, with y turned upward, the bounds run from (-0.5,
    // 0) to (1.5, 4).
    const Sheet* sheet = Load("<defs><rect id='brick' class='red' width='40' height='80'/></defs>"
                              "<g id='wall-1'><use href='#brick' x='-10' y='-80'/></g>"
                              "<g id='wall-2'><use href='#wall-1' transform='scale(2)'/></g>")
                             .Find("toys");
    const Picture picture(sheet->Find("wall-2"));
    EXPECT_VEC_NEAR(picture.Bounds().min, Vec2(-0.5f, 0.f));
    EXPECT_VEC_NEAR(picture.Bounds().max, Vec2(1.5f, 4.f));
    // The sheet's origin as a fraction of the bounds, taken from the top left: 0.5 of 2 units
    // across is 0.25, and the origin lies on the bottom edge, hence 1.
    EXPECT_VEC_NEAR(picture.Pivot(), Vec2(0.25f, 1.f));
    // Both numbered walls count as pages of one flip book. The brick is only a definition to
    // borrow from, so it cannot be found as a picture.
    EXPECT_EQ(picture.FlipBook().size(), 2U);
    EXPECT_EQ(sheet->Find("brick"), nullptr);
}

TEST_F(SheetTest, PicturesMeasuredTogetherHaveTheBoundsOfEachMeasuredAlone) {
    std::string body;
    for (int index = 0; index < 100; ++index)
        body += fmt::format("<g id='ball{}'><circle class='red' cx='{}' cy='{}' r='{}'/></g>", index, index * 3, -index,
                            5 + index % 7);
    const Sheet* sheet = Load(body).Find("toys");
    std::vector<Picture> pictures;
    pictures.reserve(102);
    for (int index = 0; index < 100; ++index) pictures.emplace_back(sheet->Find(fmt::format("ball{}", index)));
    // A second picture of the same source and one without any source, which `MeasureAll` has to
    // bear among the others.
    pictures.push_back(pictures.front());
    pictures.emplace_back();
    Picture::MeasureAll(pictures);
    for (int index = 0; index < 100; ++index) {
        // Checked before `Bounds` is asked for, since other tests get bounds without calling
        // `MeasureAll`. Otherwise a picture that it had skipped might go unnoticed.
        ASSERT_TRUE(pictures[std::size_t(index)].Source()->IsMeasured());
        const float radius = float(5 + index % 7) / Picture::UnitsPerWorldUnit;
        // The y is negated between sheet and world, so `cy` of -index becomes a centre at +index.
        // For ball 10, with its centre at 30 and a radius of 8, the left edge is (30 - 8) / 40 =
        // 0.55.
        const Vec2 centre = Vec2(float(index * 3), float(index)) / Picture::UnitsPerWorldUnit;
        EXPECT_NEAR(pictures[std::size_t(index)].Bounds().min.x, centre.x - radius, 1e-3f) << index;
        EXPECT_NEAR(pictures[std::size_t(index)].Bounds().max.y, centre.y + radius, 1e-3f) << index;
    }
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
        // Exactly one problem per case: a single fault must not bring others in its wake, and the
        // sound parts of the body must not be reported.
        ASSERT_EQ(problems.size(), 1U) << body;
        EXPECT_NE(problems[0].find(message), std::string::npos) << problems[0];
    }
    // Two files in different folders with the same name. Sheets are found by file name without
    // folder or ending, so `x` would be ambiguous and counts as one problem.
    const std::vector<std::filesystem::path> twins{folder.Write("a/x.svg", "<svg/>"),
                                                   folder.Write("b/x.svg", "<svg/>")};
    EXPECT_EQ(SheetLibrary("", twins).Check().size(), 1U);
}

TEST_F(SheetTest, OnlyTheSharedSheetsThatNothingHasReadAreReadAhead) {
    const std::vector<std::filesystem::path> files{folder.Write("cast/cast.svg", "<svg><g id='a'/></svg>"),
                                                   folder.Write("kits/food.svg", "<svg><g id='b'/></svg>"),
                                                   folder.Write("areas/room.svg", "<svg><g id='c'/></svg>")};
    // The third argument lists the shared files, here cast and food. `Find` reads the cast, so the
    // first call has only food left to read, and the later ones have nothing. The room is not
    // shared and is left alone.
    SheetLibrary library("", files, {files[0], files[1]});
    ASSERT_NE(library.Find("cast"), nullptr);
    EXPECT_TRUE(library.ReadAheadShared());
    EXPECT_FALSE(library.ReadAheadShared());
    EXPECT_FALSE(library.ReadAheadShared());
}

TEST_F(SheetTest, ATranslucentRoomOfManyTilesHasNoSeams) {
    // 50 world units at 29.3 pixels make 1465 pixels, more than the shot even when turned. The
    // circle lies about 659 pixels from the centre, out of the picture, and is there to give a
    // second colour, so that the room is kept in tiles.
    const Picture room =
        Draw("<rect class='shade' x='-1000' y='-1000' width='2000' height='2000'/><circle r='9' cx='900'/>");
    const Bitmap shot = painter.Capture(700, 700, [&] {
        painter.DrawPicture(room, Placement::At({350.3f, 349.6f}, 29.3f, 7.f));
    });
    const auto [least, most] = std::ranges::minmax(shot.Pixels());
    // Each pixel must be the same. A gap between tiles would lower the alpha, and a place drawn
    // twice would raise it from 0.5 to 0.75.
    EXPECT_EQ(least, most);
    EXPECT_NEAR(shot.ColorAt(0, 0).a, 0.5f, 0.01f);
}

TEST_F(SheetTest, ABandAcrossTwoRoomsThatMeetShowsNoLineOfTheWallBeneathIt) {
    // A blue wall with a red band painted over it, both to the room's edges, which fall between pixels.
    const Picture room = Draw("<rect class='blue' x='-331' y='-200' width='662' height='400'/>"
                              "<rect class='red' x='-331' y='-200' width='662' height='40'/>");
    const Bitmap shot = painter.Capture(400, 200, [&] {
        painter.Clear(Color::White());
        for (const float x : {-7.9f, 7.9f})
            painter.DrawPicture(room, Placement::At({200.3f + x * 12.7f, 100.f}, 12.7f));
    });
    // The band's middle row, from one room's inside to the other's, across where they overlap.
    for (int column = 100; column < 300; ++column) {
        // The band lies 4 to 5 units above the room's middle at 100, so its own middle is about 57
        // pixels up, which is row 42. Columns 100 to 299 reach from one room's centre to the
        // other's.
        const Color color = shot.ColorAt(column, 42);
        ASSERT_NEAR(color.r, 1.f, 0.01f) << column;
        ASSERT_NEAR(color.b, 0.f, 0.01f) << column;
    }
}

TEST_F(SheetTest, ATranslucentPatternFillsATileNarrowerThanItsCell) {
    const Picture floor = Draw("<pattern id='boards' width='400' height='40' patternUnits='userSpaceOnUse'>"
                               "<rect class='red' opacity='.5' width='400' height='40'/></pattern>"
                               "<rect fill='url(#boards)' y='-40' width='600' height='40'/>");
    const Bitmap shot = painter.Capture(600, 40, [&] { painter.DrawPicture(floor, Placement::At({}, 40.f)); });
    // The two outermost columns on each side are left out, as the picture's edge may be blended
    // there. Across the rest an unfilled part would show an alpha of 0, and a pattern laid twice
    // one of 0.75.
    for (int column = 2; column < 598; ++column) ASSERT_NEAR(shot.ColorAt(column, 20).a, 0.5f, 0.02f) << column;
}

TEST_F(SheetTest, EdgesHaveNoDarkFringe) {
    const Picture ball = Draw("<circle class='red' r='30'/>");
    const Bitmap shot = painter.Capture(64, 64, [&] {
        painter.Clear(Color::White());
        painter.DrawPicture(ball, Placement::At({31.7f, 32.4f}, 33.f, 20.f));
    });
    EXPECT_EQ(shot.ColorAt(32, 32), (Color{1, 0, 0, 1}));
    // Red over white keeps the red channel full at any coverage: half covered gives (1, 0.5, 0.5).
    // A lower value would mean that black from clear pixels had been mixed into the edge.
    for (const Bitmap::Pixel pixel : shot.Pixels()) ASSERT_GE(pixel >> 16 & 0xff, 254U);
}

TEST_F(SheetTest, RastersServeSmallZoomsAndGoWhenOverBudget) {
    const Picture ball = Draw("<circle class='blue' r='30'/>");
    RasterCache& cache = painter.Rasters();
    const Rect all = ball.Bounds();
    const Raster* first = cache.Use(ball, Vec2(40.f), false, all).raster;
    ASSERT_NE(first, nullptr);
    // One raster serves densities somewhat below and above its own. Nothing may be ordered for
    // them, which the check of `IsBusy` confirms.
    for (const float density : {28.f, 46.f}) EXPECT_EQ(cache.Use(ball, Vec2(density), false, all).raster, first);
    EXPECT_FALSE(cache.IsBusy());

    // Four times the density is too much for the first raster. It is handed out as `under`, to be
    // shown until the sharper one is made.
    EXPECT_EQ(cache.Use(ball, Vec2(160.f), false, all).under, first);
    cache.Finish();
    cache.SetBudget(0);
    cache.BeginFrame();
    // This use marks the sharp raster as drawn in the current frame, so the next `BeginFrame`
    // keeps it despite the zero budget, while the first one goes.
    const Raster* sharp = cache.Use(ball, Vec2(160.f), false, all).raster;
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
    cache.Prepare(veil, Vec2(400.f), false, {});
    cache.Finish();
    // 3 units at 400 pixels would be 1200 by 1200 pixels. As all have one colour, a single pixel
    // is kept and stretched over the whole area when drawn.
    EXPECT_EQ(cache.Bytes(), sizeof(Bitmap::Pixel));
    const Bitmap shot = painter.Capture(300, 200, [&] { painter.DrawPicture(veil, Placement::At({150, 100}, 400.f)); });
    const auto [least, most] = std::ranges::minmax(shot.Pixels());
    EXPECT_EQ(least, most);
    EXPECT_NEAR(shot.ColorAt(0, 0).a, 0.5f, 0.01f);

    cache.Prepare(Picture(sheet->Find("lamp")), Vec2(400.f), false, {});
    cache.Finish();
    // The small circle is enough to need real pixels: 1200 by 1200 at four bytes is 5.76 million
    // bytes, well above the 1048576 asked for here.
    EXPECT_GT(cache.Bytes(), std::size_t{1} << 20);
}

TEST_F(SheetTest, NewRastersTakeTheUnusedOnesPlaceInsteadOfJoiningThem) {
    const Sheet* sheet =
        Load("<g id='old'><circle class='red' r='30'/></g><g id='new'><circle class='blue' r='30'/></g>").Find("toys");
    RasterCache& cache = painter.Rasters();
    const Picture oldBall(sheet->Find("old"));
    const Raster* old = cache.Use(oldBall, Vec2(40.f), false, oldBall.Bounds()).raster;
    ASSERT_NE(old, nullptr);
    const std::size_t oneBall = old->bytes;
    cache.SetBudget(oneBall);
    cache.BeginFrame();

    // The old one is not drawn in this frame, so it makes room before the new one is taken in.
    cache.Prepare(Picture(sheet->Find("new")), Vec2(40.f), false, {});
    cache.Finish();
    // Both balls have the same radius and so the same size. Had the new one joined the old, this
    // would be twice as much.
    EXPECT_EQ(cache.Bytes(), oneBall);
    const Picture newBall(sheet->Find("new"));
    const Raster* made = cache.Use(newBall, Vec2(40.f), false, newBall.Bounds()).raster;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bytes, cache.Bytes());
}

TEST_F(SheetTest, ANewTileTakesOverTheTextureOfOneJustDroppedAndShowsItsOwnPixels) {
    const Sheet* sheet =
        Load("<g id='old'><circle class='red' r='30'/></g><g id='new'><circle class='blue' r='30'/></g>").Find("toys");
    RasterCache& cache = painter.Rasters();
    const Picture newBall(sheet->Find("new"));
    const auto [made, oldTexture] = MakeInPlaceOf(Picture(sheet->Find("old")), newBall);
    ASSERT_TRUE(made && made->IsComplete());
    // The same texture object, not merely one of the same size. The blue centre checked below
    // shows that its pixels were replaced as well.
    EXPECT_EQ(made->tiles.front().texture, oldTexture.lock());
    const Bitmap shot = painter.Capture(64, 64, [&] {
        painter.DrawPicture(newBall, Placement::At({32.f, 32.f}, 40.f));
    });
    EXPECT_EQ(shot.ColorAt(32, 32), (Color{0, 0, 1, 1}));

    // One that nothing takes over goes with its tile.
    cache.SetBudget(0);
    cache.BeginFrame();
    cache.BeginFrame();
    EXPECT_TRUE(oldTexture.expired());
}

TEST_F(SheetTest, ADroppedTextureDoesNotWaitForATileThatIsDrawnAnew) {
    const Sheet* sheet =
        Load("<g id='old'><circle class='red' r='30'/></g><g id='new'><circle class='blue' r='30'/></g>").Find("toys");
    // With `false`, `next` is not in the store and has to be drawn. The old texture is then freed
    // and not set aside for it, so no spare bytes remain.
    const auto [made, oldTexture] = MakeInPlaceOf(Picture(sheet->Find("old")), Picture(sheet->Find("new")), false);
    ASSERT_TRUE(made && made->IsComplete());
    EXPECT_TRUE(oldTexture.expired());
    EXPECT_EQ(painter.Rasters().SpareBytes(), 0U);
}

TEST_F(SheetTest, ADroppedTextureThatNoTileOnOrderFitsGoesAtOnce) {
    const Sheet* sheet = Load("<g id='old'><circle class='red' r='30'/></g>"
                              "<g id='new'><rect class='blue' x='-400' y='-20' width='800' height='20'/></g>")
                             .Find("toys");
    RasterCache& cache = painter.Rasters();
    const Picture oldBall(sheet->Find("old"));
    const Picture newBar(sheet->Find("new"));
    const Raster* old = cache.Use(oldBall, Vec2(40.f), false, oldBall.Bounds()).raster;
    ASSERT_NE(old, nullptr);
    const std::weak_ptr<Texture> oldTexture = old->tiles.front().texture;
    cache.SetBudget(0);
    cache.SetStandInBudget(0);
    cache.BeginFrame();

    // The bar on order is larger than the ball, yet too wide for its texture.
    cache.Prepare(newBar, Vec2(40.f), false, {newBar.Bounds(), true});
    // Called directly, so that the drop can be seen while the bar is still on order. The one
    // `BeginFrame` above has already taken the ball out of the current frame.
    EXPECT_TRUE(cache.LetGoOfUnwanted());
    EXPECT_TRUE(oldTexture.expired());
    cache.FinishNeeded();
    EXPECT_TRUE(cache.Use(newBar, Vec2(40.f), false, newBar.Bounds()).raster->IsComplete());
}

TEST_F(SheetTest, TilesAlikeShowOneTextureThatStaysWhileAnyOfThemIsKept) {
    // Seven tiles across, each of the five inside showing the same rows of the gradient.
    const Sheet* sheet = Load("<defs><linearGradient id='fade' x2='0' y2='1'><stop offset='0' stop-color='#f00'/>"
                              "<stop offset='1' stop-color='#00f'/></linearGradient></defs>"
                              "<g id='sky'><rect fill='url(#fade)' y='-80' width='3200' height='80'/></g>"
                              "<g id='sea'><rect class='blue' y='-80' width='1600' height='80'/>"
                              "<circle class='red' cx='800' cy='-40' r='30'/></g>")
                             .Find("toys");
    const Picture sky(sheet->Find("sky"));
    const Picture sea(sheet->Find("sea"));
    RasterCache& cache = painter.Rasters();
    const Vec2 density(StripDensity);
    const auto shoot = [&] {
        return painter.Capture(3300, 100, [&] { painter.DrawPicture(sky, Placement::At({20.f, 10.f}, density.x)); });
    };
    const Bitmap drawn = shoot();
    const Raster* raster = cache.Use(sky, density, false, sky.Bounds()).raster;
    ASSERT_TRUE(raster && raster->IsComplete());
    ASSERT_EQ(raster->tiles.size(), 7U);
    cache.Finish();
    const auto textures = [&] {
        std::set<const Texture*> held;
        std::size_t bytes = 0;
        for (const Raster::Tile& tile : raster->tiles)
            if (tile.isMade && held.insert(tile.texture.get()).second) bytes += BytesOf(tile.texture->Size());
        return std::pair(held.size(), bytes);
    };
    // One for each end and one for the five tiles inside.
    EXPECT_EQ(textures().first, 3U);
    EXPECT_EQ(cache.Bytes() - cache.StandInBytes(), textures().second);

    // Only the left end is shown, and the budget lets go of the rest but for one tile of the middle.
    const Rect left{raster->tiles[0].area.min, raster->tiles[1].area.max};
    // One byte less than what is held, so something must go. The second tile is in view, so the
    // texture it shares has to stay although other tiles that show it are dropped.
    cache.SetBudget(textures().second - 1);
    cache.BeginFrame();
    cache.Use(sky, density, false, left);
    cache.BeginFrame();
    EXPECT_EQ(cache.Bytes() - cache.StandInBytes(), textures().second);
    EXPECT_TRUE(raster->tiles[1].isMade);

    // Another picture's tiles, taken in within the budget, take over what was let go, but not what is still shown.
    cache.SetBudget(RasterCache::DefaultBudgetBytes);
    cache.Prepare(sea, density, false, {sea.Bounds(), true});
    cache.Finish();
    // Had the sea been written into the texture still shown by the second tile, or had a dropped
    // tile come back wrong, the sky would differ from its first shot.
    EXPECT_TRUE(std::ranges::equal(shoot().Pixels(), drawn.Pixels()));
}

TEST_F(SheetTest, ASmallerTileInTheTextureOfALargerOneShowsOnlyItsOwnPixels) {
    const Sheet* sheet = Load("<g id='old'><rect class='red' x='-30' y='-30' width='60' height='60'/></g>"
                              "<g id='new'><circle class='blue' r='24'/></g>")
                             .Find("toys");
    const Picture oldSquare(sheet->Find("old"));
    const Picture newBall(sheet->Find("new"));
    const auto shot = [&](Painter& on) {
        return on.Capture(64, 64, [&] { on.DrawPicture(newBall, Placement::At({32.f, 32.f}, 40.f)); });
    };
    // A painter with a cache of its own, so the expected shot comes from a texture that never held
    // the square.
    SoftwarePainter fresh;
    const Bitmap expected = shot(fresh);

    const auto [made, oldTexture] = MakeInPlaceOf(oldSquare, newBall);
    ASSERT_TRUE(made && made->IsComplete());
    ASSERT_EQ(made->tiles.front().texture, oldTexture.lock());
    // The ball is 48 pixels across and the square 60, so the texture is larger than the tile and
    // still has red pixels beyond it.
    EXPECT_GT(made->tiles.front().texture->Size().x, made->tiles.front().pixels.x);
    // What is left of the square round the ball is never shown.
    const Bitmap drawn = shot(painter);
    EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), expected.Pixels()));
    EXPECT_EQ(drawn.ColorAt(32, 32), (Color{0, 0, 1, 1}));
}

TEST_F(SheetTest, SmallThingsShownOutOfSightComeAfterWhatIsInSightYetAreNeverSeenMissing) {
    const Sheet* sheet =
        Load("<g id='near'><circle class='red' r='30'/></g><g id='far'><circle class='blue' r='30'/></g>"
             "<g id='farther'><circle class='blue' r='20'/></g>")
            .Find("toys");
    const Picture near(sheet->Find("near"));
    const Picture far(sheet->Find("far"));
    const Picture farther(sheet->Find("farther"));
    RasterCache& cache = painter.Rasters();
    const Rect elsewhere{{100.f, 100.f}, {120.f, 110.f}};
    cache.Prepare(far, Vec2(40.f), false, {elsewhere, true});
    cache.Prepare(farther, Vec2(40.f), false, {elsewhere, true});
    // Ready although two pictures are on order: neither touches the area looked at, so they do not
    // hold up the first frame. `near`, seen within its own bounds, does.
    EXPECT_TRUE(cache.IsReady());
    cache.Prepare(near, Vec2(40.f), false, {near.Bounds(), true});
    EXPECT_FALSE(cache.IsReady());
    cache.FinishNeeded();
    EXPECT_TRUE(cache.IsReady());

    // Whether it is still on order, being made or waiting to be taken in, it is there in the frame that sees it.
    const Raster* seen = cache.Use(far, Vec2(40.f), false, far.Bounds()).raster;
    ASSERT_TRUE(seen && seen->IsComplete());
    while (cache.IsBusy()) cache.BeginFrame();
    // The loop above lets `BeginFrame` take in finished work until none is left, so here the
    // raster comes from the cache and not from a last-minute draw.
    const Raster* later = cache.Use(farther, Vec2(40.f), false, farther.Bounds()).raster;
    ASSERT_TRUE(later && later->IsComplete());
}

TEST_F(SheetTest, APictureBeingMadeShowsItsStandInWhereItsTilesAreMissing) {
    const Picture strip = Strip();
    CoveragePainter screen({1700, 100});
    RasterCache& cache = screen.Rasters();
    // With no room for the rest, only what the camera looks at is made.
    cache.SetBudget(0);
    // The first 10 of 40 units, 400 pixels, which lie within the first tile. The other three
    // remain missing.
    cache.Prepare(strip, Vec2(StripDensity), false, {{{0.f, 0.f}, {10.f, 2.f}}, true});
    EXPECT_FALSE(cache.IsReady());
    cache.FinishNeeded();
    EXPECT_TRUE(cache.IsReady());
    EXPECT_TRUE(cache.IsBusy());

    const Placement placement = Placement::At({20.f, 10.f}, StripDensity);
    // The strip covers x 20 to 1620 and y 10 to 90. Two pixels are taken off each side, so that
    // its edges do not count as holes.
    const Rect inside{{22.f, 12.f}, {1618.f, 88.f}};
    const auto [raster, standIn] = cache.Use(strip, Vec2(StripDensity), false, strip.Bounds());
    ASSERT_TRUE(raster && standIn);
    EXPECT_TRUE(standIn->isStandIn);
    EXPECT_EQ(raster->tiles.size(), 4U);
    EXPECT_EQ(raster->missingTiles, 3);

    screen.Clear(Color::Clear());
    EXPECT_TRUE(screen.DrawPicture(strip, placement));
    EXPECT_EQ(screen.HolesAndOverlaps(inside), std::pair(0, 0));
    EXPECT_TRUE(screen.Used(*raster));
    EXPECT_TRUE(screen.Used(*standIn));

    cache.Finish();
    EXPECT_TRUE(raster->IsComplete());
    screen.Clear(Color::Clear());
    EXPECT_TRUE(screen.DrawPicture(strip, placement));
    EXPECT_EQ(screen.HolesAndOverlaps(inside), std::pair(0, 0));
    EXPECT_FALSE(screen.Used(*standIn));
}

TEST_F(SheetTest, AnEntryLetsGoOfTheStandInsOfAPlaceLeftPastWhatItKeeps) {
    const Picture strip = Strip();
    RasterCache& cache = painter.Rasters();
    cache.Prepare(strip, Vec2(StripDensity), false, {strip.Bounds(), true});
    cache.Finish();
    ASSERT_GT(cache.StandInBytes(), 0U);
    cache.BeginFrame();
    cache.BeginFrame();

    // Well within the budget of the full tiles, yet the strip's stand-in, which nothing showed, goes to the store.
    cache.SetStandInBudget(0);
    EXPECT_TRUE(cache.LetGoOfUnwanted());
    EXPECT_EQ(cache.StandInBytes(), 0U);
    EXPECT_GT(cache.Bytes(), 0U);
    EXPECT_GT(cache.Store().Count(), 0U);
}

TEST_F(SheetTest, AFastPanOnceReadyFindsNoHoleAndTheBudgetKeepsStandIns) {
    const Picture strip = Strip();
    CoveragePainter screen({400, 100});
    RasterCache& cache = screen.Rasters();
    // No room: what is not in view is dropped at once, and made again when it comes back.
    cache.SetBudget(0);
    cache.Prepare(strip, Vec2(StripDensity), false, {{{0.f, 0.f}, {10.f, 2.f}}, true});
    cache.FinishNeeded();

    // Across the whole strip in a few frames, and back, whatever the workers have finished by then.
    for (int step = 0; step < 16; ++step) {
        cache.BeginFrame();
        // Goes from 20 down to -1380 in steps of 200, stays there for two frames and comes back
        // the same way.
        const float left = 20.f - 200.f * static_cast<float>(step < 8 ? step : 15 - step);
        screen.Clear(Color::Clear());
        ASSERT_TRUE(screen.DrawPicture(strip, Placement::At({left, 10.f}, StripDensity)));
        // The strip's part of the screen, again without its edges. At the far end, with `left` at
        // -1380, it runs from column 0 to 218.
        const Rect inside{{std::max(left + 2.f, 0.f), 12.f}, {std::min(left + 1598.f, 400.f), 88.f}};
        ASSERT_EQ(screen.HolesAndOverlaps(inside), std::pair(0, 0)) << step;
    }

    cache.Finish();
    cache.BeginFrame();
    cache.BeginFrame();
    const auto [raster, standIn] = cache.Use(strip, Vec2(StripDensity), false, {});
    ASSERT_TRUE(raster && standIn);
    EXPECT_EQ(raster->missingTiles, 4);
    EXPECT_EQ(cache.Bytes(), standIn->bytes);
}

TEST_F(SheetTest, ADroppedTileComesBackFromTheStoreInsteadOfBeingDrawnAgain) {
    const Picture strip = Strip();
    const Vec2 density(StripDensity);
    RasterCache& cache = painter.Rasters();
    const auto shoot = [&] {
        return painter.Capture(1700, 100, [&] { painter.DrawPicture(strip, Placement::At({20.f, 10.f}, density.x)); });
    };
    // Sends every tile not drawn since to the store, then restores the budget so that the next
    // shot can take tiles back and keep them.
    const auto drop = [&] {
        cache.SetBudget(0);
        cache.BeginFrame();
        cache.BeginFrame();
        cache.SetBudget(RasterCache::DefaultBudgetBytes);
    };
    const Bitmap drawn = shoot();
    const auto [raster, standIn] = cache.Use(strip, density, false, strip.Bounds());
    ASSERT_TRUE(raster && !standIn);
    ASSERT_EQ(raster->tiles.size(), 4U);
    // The key of the first tile: `tile` is left at its default, and the loop below sets it for
    // each of the four. The densities are read from the raster, as it need not have exactly the
    // density asked for.
    const TileStore::Key first{.picture = strip.Source()->Index(),
                               .pixelsPerUnitX = raster->pixelsPerUnit.x,
                               .pixelsPerUnitY = raster->pixelsPerUnit.y};
    drop();
    // The stand-in is within its own budget and stays.
    EXPECT_EQ(cache.Store().Count(), 4U);
    // Another greyness is another picture.
    const Bitmap grey = painter.Capture(1700, 100, [&] {
        painter.DrawPicture(strip, Placement::At({20.f, 10.f}, density.x), Color::White(), true);
    });
    EXPECT_FALSE(std::ranges::equal(grey.Pixels(), drawn.Pixels()));
    EXPECT_EQ(cache.Store().Count(), 4U);
    EXPECT_TRUE(std::ranges::equal(shoot().Pixels(), drawn.Pixels()));
    // Taking a tile back removes it from the store. The grey shot before took none, which is why
    // four were still there.
    EXPECT_EQ(cache.Store().Count(), 0U);

    // What the store holds is what is shown: a tile that it gives back clear is not drawn anew.
    drop();
    for (std::size_t tile = 0; tile < 4; ++tile) {
        TileStore::Key key = first;
        key.tile = tile;
        // `Take` must succeed, which shows that the key matches a stored tile. An empty bitmap is
        // then kept under the same key in its place.
        ASSERT_TRUE(cache.Store().Take(key)) << tile;
        cache.Store().Keep(key, TileStore::Pack(Bitmap()), 0);
    }
    // Clear all over, so the tiles came from the store. Any tile drawn anew from the sheet would
    // have left red or blue pixels.
    EXPECT_EQ(std::ranges::max(shoot().Pixels()), 0U);
}

} // namespace
