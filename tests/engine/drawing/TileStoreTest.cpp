/*
 * Checks that tile bitmaps survive being packed to bytes, and that a store of such bytes keeps
 * within its budget. Pack and Unpack need no store, while Keep, Take and SetBudget act on one. The
 * number given last to Keep ranks the tiles: the lowest is dropped first when room runs out. Take
 * removes the tile it hands over.
 */
#include "engine/drawing/sheets/TileStore.h"

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Picture.h"
#include "engine/drawing/sheets/SheetLibrary.h"
#include "support/EngineTest.h"

#include <random>

namespace {

Bitmap Filled(int width, int height, Bitmap::Pixel pixel) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.EditPixels(), pixel);
    return bitmap;
}

TEST(TileStoreTest, PackedTilesComeBackBitForBit) {
    TemporaryFolder folder;
    SheetLibrary library(
        folder.Write("palette.css", "/* {} */"),
        {folder.Write("art.svg", "<svg xmlns='http://www.w3.org/2000/svg'><defs><linearGradient id='sky'>"
                                 "<stop offset='0' stop-color='#38f'/><stop offset='1' stop-color='#fe8'/>"
                                 "</linearGradient></defs><g id='scene'><rect fill='url(#sky)' width='90' "
                                 "height='60'/><circle fill='#c42' cx='40' cy='30' r='21' opacity='.7'/></g></svg>")});
    // The gradient, the round edge and the see-through circle give smooth runs of many colours,
    // unlike the flat and random cases below.
    const Bitmap art = Picture(library.Find("art")->Find("scene")).ToBitmap(200.f);
    ASSERT_GT(art.Width(), 300);

    Bitmap noise(257, 31);
    std::mt19937 random(7);
    // All 32 bits are random, so a colour may exceed its alpha and there is next to nothing to
    // compress; packing must still lose nothing. The fixed seed repeats the same noise on each
    // run.
    for (Bitmap::Pixel& pixel : noise.EditPixels()) pixel = random();

    const std::pair<const char*, Bitmap> cases[] = {
        {"art", art},     {"one colour", Filled(512, 512, 0xff2080c0)}, {"transparent", Bitmap(512, 300)},
        {"noise", noise}, {"one pixel", Filled(1, 1, 0x80402010)},      {"nothing", Bitmap()},
    };
    for (const auto& [name, bitmap] : cases) {
        const std::vector<std::byte> packed = TileStore::Pack(bitmap);
        const std::optional<Bitmap> back = TileStore::Unpack(packed);
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->Width(), bitmap.Width()) << name;
        EXPECT_EQ(back->Height(), bitmap.Height()) << name;
        EXPECT_TRUE(std::ranges::equal(back->Pixels(), bitmap.Pixels())) << name;
        // What the store did not make gives nothing rather than a wrong picture.
        EXPECT_FALSE(TileStore::Unpack(std::span(packed).first(packed.size() - 1))) << name;
    }
    EXPECT_LT(TileStore::Pack(art).size() * 20, art.Pixels().size_bytes());
    // The raw pixels take 614,400 bytes, so the packed form must stay below 3,072.
    EXPECT_LT(TileStore::Pack(Bitmap(512, 300)).size() * 200, std::size_t{512 * 300 * 4});
}

TEST(TileStoreTest, TheLongestUnusedGoFirstAndATakenTileLeavesTheStore) {
    // Keys that differ only in isGrey name two separate tiles, so key(1) and key(1, true) are kept
    // side by side.
    const auto key = [](std::size_t picture, bool isGrey = false) {
        return TileStore::Key{.picture = picture, .pixelsPerUnitX = 40.f, .pixelsPerUnitY = 40.f, .isGrey = isGrey};
    };
    const auto bytes = [](std::size_t count) { return std::vector<std::byte>(count, std::byte{7}); };
    TileStore store;
    store.Keep(key(1), bytes(1000), 9);
    // The cost of a tile is measured rather than taken as 1000, so the budgets below hold even if
    // the store counts more than the packed bytes.
    const std::size_t one = store.Bytes();
    store.SetBudget(3 * one);
    store.Keep(key(2), bytes(1000), 2);
    store.Keep(key(1, true), bytes(1000), 5);
    // Kept again in place of the one before.
    store.Keep(key(1), bytes(1000), 9);
    EXPECT_EQ(store.Bytes(), 3 * one);
    // The store is full with ranks 9, 2 and 5. Adding rank 7 pushes out picture 2, which has the
    // lowest.
    store.Keep(key(3), bytes(1000), 7);
    EXPECT_EQ(store.Count(), 3U);
    EXPECT_FALSE(store.Take(key(2)));

    const auto taken = store.Take(key(1, true));
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, bytes(1000));
    EXPECT_FALSE(store.Take(key(1, true)));
    EXPECT_EQ(store.Bytes(), 2 * one);

    // Picture 1 with rank 9 and picture 3 with rank 7 are left, and room for one keeps picture 1.
    store.SetBudget(one);
    EXPECT_FALSE(store.Take(key(3)));
    EXPECT_TRUE(store.Take(key(1)));
    EXPECT_EQ(store.Bytes(), 0U);
}

} // namespace
