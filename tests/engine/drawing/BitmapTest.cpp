/*
 * Checks that a new bitmap starts transparent even when memory painted by earlier ones may be used
 * again. Bitmaps are painted and let go on this thread and on another, then one of nearly the same
 * size is made and read.
 */
#include "engine/drawing/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

bool IsClear(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.Pixels(), [](Bitmap::Pixel pixel) { return pixel == 0; });
}

TEST(BitmapTest, ANewBitmapIsTransparentWhateverTheOnesBeforeItHeld) {
    for (const auto& [width, height] : {std::pair(512, 512), std::pair(300, 400), std::pair(1024, 1024)}) {
        {
            Bitmap painted(width, height);
            std::ranges::fill(painted.EditPixels(), 0xffffffff);
        }
        // Tiles are made on one thread and let go on another.
        std::thread([&] {
            Bitmap painted(width + 3, height);
            std::ranges::fill(painted.EditPixels(), 0x80402010);
        }).join();
        Bitmap fresh(width, height - 1);
        // An empty bitmap would pass as clear, so the size is checked as well.
        EXPECT_EQ(fresh.Pixels().size(), std::size_t(width) * std::size_t(height - 1));
        EXPECT_TRUE(IsClear(fresh)) << width;

        std::ranges::fill(fresh.EditPixels(), 0xff00ff00);
        // The new bitmap is made while the painted one is still held, which is let go only by the
        // assignment.
        fresh = Bitmap(width, height);
        EXPECT_EQ(fresh.Width(), width);
        EXPECT_TRUE(IsClear(fresh)) << width;
    }
}

} // namespace
