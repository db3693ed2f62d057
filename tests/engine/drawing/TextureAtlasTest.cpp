#include "engine/drawing/sheets/TextureAtlas.h"

#include "engine/drawing/SoftwarePainter.h"
#include "support/EngineTest.h"

#include <random>

namespace {

Bitmap Filled(glm::ivec2 size, Bitmap::Pixel pixel) {
    Bitmap bitmap(size.x, size.y);
    std::ranges::fill(bitmap.EditPixels(), pixel);
    return bitmap;
}

/// The entry with the border round it, which no other may touch.
Rect Framed(const TextureAtlas::Slot& slot) {
    return {Vec2(slot.at - 1), Vec2(slot.at + slot.size + 1)};
}

bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

/// Draws the texture's part `uv` over a rectangle of the capture, not lined up with its pixels.
Bitmap Drawn(Painter& painter, const Texture& texture, const Rect& uv, const Rect& onScreen) {
    return painter.Capture(160, 120, [&] {
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        const std::array<Painter::Vertex, 4> corners{{{{onScreen.min.x, onScreen.max.y}, white, uv.min},
                                                      {onScreen.max, white, {uv.max.x, uv.min.y}},
                                                      {{onScreen.max.x, onScreen.min.y}, white, uv.max},
                                                      {onScreen.min, white, {uv.min.x, uv.max.y}}}};
        painter.DrawTriangles(&texture, corners, std::array{0, 1, 2, 0, 2, 3});
    });
}

TEST(TextureAtlasTest, EntriesOfManySizesNeverOverlapAndShareFewPages) {
    SoftwarePainter painter;
    TextureAtlas atlas(painter);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(1, TextureAtlas::MaxEntrySide);
    std::vector<TextureAtlas::Slot> slots;
    std::size_t pixels = 0;
    for (int count = 0; count < 300; ++count) {
        const glm::ivec2 size(side(random), side(random) / 2 + 1);
        const auto slot = atlas.Add(Filled(size, 0xff000000 | static_cast<Bitmap::Pixel>(count)));
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->size, size);
        slots.push_back(*slot);
        pixels += static_cast<std::size_t>(size.x * size.y);
    }
    const Rect page{{0.f, 0.f}, Vec2(TextureAtlas::PageSide)};
    for (std::size_t one = 0; one < slots.size(); ++one) {
        EXPECT_TRUE(page.Contains(Framed(slots[one])));
        for (std::size_t other = one + 1; other < slots.size(); ++other)
            if (slots[one].page == slots[other].page) {
                EXPECT_FALSE(Overlap(Framed(slots[one]), Framed(slots[other])));
            }
    }
    EXPECT_EQ(atlas.UsedBytes(), pixels * sizeof(Bitmap::Pixel));
    // Shelves of about one height waste little of a page.
    EXPECT_LE(atlas.PageCount(), pixels * 3 / 2 / (TextureAtlas::PageSide * TextureAtlas::PageSide) + 1);

    EXPECT_FALSE(atlas.Add(Filled({TextureAtlas::MaxEntrySide + 1, 4}, 0xffffffff)));
    EXPECT_FALSE(atlas.Add(Bitmap()));
}

TEST(TextureAtlasTest, APageWhoseEntriesAllGoIsGivenBackAndFreedPlacesAreTakenAgain) {
    SoftwarePainter painter;
    TextureAtlas atlas(painter);
    // Four rows of fifteen fill a page, so a fifth spills onto a second.
    const glm::ivec2 size(66, 240);
    std::vector<TextureAtlas::Slot> slots;
    slots.reserve(5 * 15);
    for (int count = 0; count < 5 * 15; ++count) slots.push_back(*atlas.Add(Filled(size, 0xff102030)));
    ASSERT_EQ(atlas.PageCount(), 2U);
    const std::weak_ptr<Texture> second = slots.back().page;
    const std::size_t firstPageEntries =
        static_cast<std::size_t>(std::ranges::count(slots, slots.front().page, &TextureAtlas::Slot::page));

    // A place that is given back is where the next of its size goes, on the fullest page, rather than on a new one.
    const TextureAtlas::Slot freed = slots[7];
    atlas.Remove(freed);
    const auto again = atlas.Add(Filled(size, 0xff405060));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, freed.page);
    EXPECT_EQ(again->at, freed.at);
    slots[7] = *again;

    for (std::size_t index = firstPageEntries; index < slots.size(); ++index) atlas.Remove(slots[index]);
    slots.resize(firstPageEntries);
    // The page is kept, empty, for what comes next, until its owner lets go of it.
    const std::size_t pageBytes = std::size_t{TextureAtlas::PageSide} * TextureAtlas::PageSide * sizeof(Bitmap::Pixel);
    EXPECT_EQ(atlas.PageCount(), 1U);
    EXPECT_EQ(atlas.Bytes(), 2 * pageBytes);
    EXPECT_FALSE(second.expired());

    // Shelves that empty join, so that a taller entry fits where shorter ones were, beside the one still in the last.
    for (std::size_t index = 0; index + 1 < slots.size(); ++index) atlas.Remove(slots[index]);
    const auto tall = atlas.Add(Filled({256, 256}, 0xffffffff));
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->page, slots.back().page);
    EXPECT_EQ(atlas.PageCount(), 1U);
    atlas.Remove(*tall);
    atlas.Remove(slots.back());
    EXPECT_EQ(atlas.PageCount(), 0U);
    EXPECT_EQ(atlas.UsedBytes(), 0U);
    EXPECT_EQ(atlas.Bytes(), 2 * pageBytes);
    atlas.LetGoOfSpares();
    EXPECT_EQ(atlas.Bytes(), 0U);
    EXPECT_TRUE(second.expired());
}

TEST(TextureAtlasTest, WithinAFrameNothingGoesOnAPageThatItHasDrawnFrom) {
    SoftwarePainter painter;
    TextureAtlas atlas(painter);
    const auto first = atlas.Add(Filled({10, 10}, 0xffffffff));
    ASSERT_TRUE(first);
    atlas.Drawn(*first);
    EXPECT_FALSE(atlas.Add(Filled({10, 10}, 0xffffffff)));
    atlas.BeginFrame();
    const auto next = atlas.Add(Filled({10, 10}, 0xffffffff));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, first->page);
    EXPECT_EQ(atlas.PageCount(), 1U);
}

TEST(TextureAtlasTest, AnEntryDrawsTheSamePixelsAsATextureOfItsOwnWithNothingOfItsNeighbours) {
    SoftwarePainter painter;
    TextureAtlas atlas(painter);
    std::mt19937 random(11);
    const auto noise = [&](glm::ivec2 size) {
        Bitmap bitmap(size.x, size.y);
        for (Bitmap::Pixel& pixel : bitmap.EditPixels()) {
            const Bitmap::Pixel alpha = random() & 0xff;
            const Bitmap::Pixel light = alpha * (random() & 0xff) / 255;
            pixel = alpha << 24 | light * 0x010101;
        }
        return bitmap;
    };
    // Opaque white neighbours on every side would show in any pixel that filtering took from beyond the entry.
    for (int count = 0; count < 20; ++count) atlas.Add(Filled({40, 37}, 0xffffffff));
    const std::pair<const char*, Bitmap> cases[] = {
        {"noise", noise({37, 29})},
        {"a pixel", Filled({1, 1}, 0x80402010)},
        {"a line", noise({23, 1})},
    };
    for (const auto& [name, bitmap] : cases) {
        SCOPED_TRACE(name);
        const auto slot = atlas.Add(bitmap);
        ASSERT_TRUE(slot);
        for (int count = 0; count < 20; ++count) atlas.Add(Filled({40, 37}, 0xffffffff));
        const std::shared_ptr<Texture> own = painter.CreateTexture(bitmap);
        // Enlarged and reduced, the whole of it and a part inset as a tile's border is.
        for (const Rect& uv : {Rect{{0.f, 0.f}, {1.f, 1.f}}, Rect{{0.1f, 0.2f}, {0.9f, 0.7f}}})
            for (const Rect& onScreen : {Rect{{3.3f, 4.6f}, {151.2f, 110.9f}}, Rect{{10.5f, 20.25f}, {31.7f, 35.1f}}}) {
                const Bitmap expected = Drawn(painter, *own, uv, onScreen);
                const Bitmap drawn = Drawn(painter, *slot->page, slot->OnPage(uv), onScreen);
                int differing = 0;
                for (std::size_t index = 0; index < expected.Pixels().size(); ++index) {
                    const Bitmap::Pixel a = expected.Pixels()[index];
                    const Bitmap::Pixel b = drawn.Pixels()[index];
                    for (int shift = 0; shift < 32; shift += 8)
                        EXPECT_LE(std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)), 1) << index;
                    differing += a != b;
                }
                // The positions on the page round a little differently.
                EXPECT_LE(differing, static_cast<int>(expected.Pixels().size() / 100));
            }
    }
}

} // namespace
