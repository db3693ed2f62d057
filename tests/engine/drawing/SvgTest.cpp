#include "engine/drawing/cairo/Svg.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/sheets/Sheet.h"
#include "engine/drawing/sheets/Stylesheet.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <thread>

namespace {

const std::string AssetFolder = Assets::ProgramFolder() + "/assets/";

/// How far apart two bitmaps of one size are: the largest difference of a channel, and the pixels that differ at all
/// and by more than two.
struct Difference {
    int most = 0;
    std::size_t pixels = 0, beyondTwo = 0;

    Difference(const Bitmap& one, const Bitmap& other) {
        for (std::size_t index = 0; index < one.Pixels().size(); ++index) {
            int pixel = 0;
            for (int shift = 0; shift < 32; shift += 8)
                pixel = std::max(pixel, std::abs(int(one.Pixels()[index] >> shift & 0xffU) -
                                                 int(other.Pixels()[index] >> shift & 0xffU)));
            most = std::max(most, pixel);
            pixels += pixel > 0;
            beyondTwo += pixel > 2;
        }
    }
};

/// The elements drawn over an opaque ground, as written and folded, in a bitmap of 40 pixels over 100 units.
std::pair<Bitmap, Bitmap> DrawnBothWays(const std::string& elements) {
    const std::string ground = "<rect x='-10' y='-10' width='120' height='120' fill='#3c5aa6'/>" + elements;
    const Rect view{{0.f, 0.f}, {100.f, 100.f}};
    return {Svg::RasteriseAll(ground, view, 40, 40), Svg::RasteriseAll(Svg::FoldOpacity(ground), view, 40, 40)};
}

/// Calls `each` with every picture of these sheets that has an area, its elements and its bounds.
template <class Each> void ForEachRealPicture(std::initializer_list<const char*> files, Each each) {
    const Stylesheet palette(AssetFolder + "palette.css");
    for (const char* file : files) {
        const Sheet sheet(AssetFolder + file, palette);
        for (const SheetPicture& picture : sheet.Pictures()) {
            const std::string elements = picture.Elements();
            const Rect bounds = Svg::Measure(elements);
            if (bounds.Width() > 0.f && bounds.Height() > 0.f) each(picture, elements, bounds);
        }
    }
}

/// Tiles of real pictures, each with a view of its own, match the whole picture drawn for that view.
TEST(SvgTest, TilesOfRealPicturesHaveThePixelsOfTheWholePicture) {
    // A wide backdrop of groups with opacity, rooms with gradients, and pictures with clips, strokes and uses.
    ForEachRealPicture({"areas/pets/FairytaleRide/ride-backdrop.svg", "areas/street/House1/house-living.svg",
                        "areas/mall/ShoppingMall/mall-hall.svg", "ui/mascots.svg", "cast/costumes.svg"},
                       [](const SheetPicture& picture, const std::string& elements, const Rect& bounds) {
                           // Four by two tiles of 120 pixels with a border of one, as the picture cache cuts them, and
                           // the whole.
                           constexpr int Side = 120;
                           const Vec2 tile = bounds.Size() / Vec2(4, 2);
                           const Vec2 border = tile / float(Side - 2);
                           std::vector<Rect> views{bounds};
                           for (int y = 0; y < 2; ++y)
                               for (int x = 0; x < 4; ++x) {
                                   const Vec2 from = bounds.min + tile * Vec2(x, y);
                                   views.push_back({from - border, from + tile + border});
                               }
                           const std::string folded = Svg::FoldOpacity(elements);
                           for (const Rect& view : views) {
                               const Bitmap tiled = Svg::Rasterise(elements, view, Side, Side);
                               const Bitmap whole = Svg::RasteriseAll(folded, view, Side, Side);
                               ASSERT_TRUE(std::ranges::equal(tiled.Pixels(), whole.Pixels()))
                                   << picture.Name()
                                   << fmt::format(" in {} {} {} {}", view.min.x, view.min.y, view.max.x, view.max.y);
                           }
                       });
}

/// Threads that draw tiles of one picture at once share its layout, and each tile is as the whole picture has it.
TEST(SvgTest, TilesDrawnOnManyThreadsAtOnceHaveThePixelsOfTheWholePicture) {
    const Stylesheet palette(AssetFolder + "palette.css");
    const Sheet sheet(AssetFolder + "areas/pets/FairytaleRide/ride-backdrop.svg", palette);
    const std::string elements = sheet.Find("hall")->Elements();
    const Rect bounds = Svg::Measure(elements);
    constexpr int Tiles = 8;
    std::vector<Rect> views;
    views.reserve(Tiles);
    for (int x = 0; x < Tiles; ++x)
        views.push_back({bounds.min + Vec2(bounds.Width() * float(x) / Tiles, 0.f),
                         bounds.min + Vec2(bounds.Width() * float(x + 1) / Tiles, bounds.Height() / 2.f)});
    std::vector<std::vector<Bitmap>> drawn(4);
    {
        std::vector<std::jthread> threads;
        threads.reserve(drawn.size());
        for (auto& tiles : drawn)
            threads.emplace_back([&] {
                for (const Rect& view : views) tiles.push_back(Svg::Rasterise(elements, view, 60, 60));
            });
    }
    const std::string folded = Svg::FoldOpacity(elements);
    for (std::size_t tile = 0; tile < views.size(); ++tile) {
        const Bitmap whole = Svg::RasteriseAll(folded, views[tile], 60, 60);
        for (const auto& tiles : drawn) EXPECT_TRUE(std::ranges::equal(tiles[tile].Pixels(), whole.Pixels())) << tile;
    }
}

/// Text that is not plain elements is drawn as it stands, and a piece that the view leaves out goes with its children.
TEST(SvgTest, ElementsOfEveryShapeAreDrawnWhereTheyAre) {
    for (const std::string elements : {
             "<style>.a{fill:#f00;opacity:.5}</style><defs><linearGradient id='g'><stop offset='0' stop-color='#0f0'/>"
             "</linearGradient></defs><!-- <rect> --><g opacity='0.5'><rect class='a' width='10' height='10'/>"
             "<circle cx='90' cy='90' r='8' fill='url(#g)' opacity='.7'/></g><path d='M50 0L60 100' stroke='#00f' "
             "stroke-width='6' opacity='.8'/><rect id='far' x='200' width='5' height='5'/><use href='#far' x='-150'/>",
             "<g transform='translate(60 0)'><rect x='-60' width='10' height='10' opacity='.5'/></g><rect x='0'",
             "<g><rect width='10' height='10' opacity='.5'/></g></g><rect y='90' width='9' height='9' opacity='.4'/>",
         }) {
        for (const Rect& view : {Rect{{0.f, 0.f}, {100.f, 100.f}}, Rect{{0.f, 0.f}, {20.f, 20.f}},
                                 Rect{{40.f, 40.f}, {60.f, 60.f}}, Rect{{80.f, 80.f}, {100.f, 100.f}}})
            EXPECT_TRUE(std::ranges::equal(Svg::Rasterise(elements, view, 50, 50).Pixels(),
                                           Svg::RasteriseAll(Svg::FoldOpacity(elements), view, 50, 50).Pixels()))
                << elements;
    }
}

/// Each fold gives the pixels of the opacity that it takes the place of, wherever that opacity is given.
TEST(SvgTest, AnOpacityFoldedIntoTheOnlyPaintLooksTheSame) {
    const std::string styles = "<style>.shade{fill:#3d3255;opacity:.13} .shine{fill:#fff;opacity:.4} "
                               ".s-red{fill:none;stroke:#f2635f} .wood{fill:#e3a869}</style>";
    for (const std::string elements : {
             "<rect x='10' y='10' width='80' height='60' fill='#ff9b45' opacity='.5'/>",
             "<rect x='10' y='10' width='80' height='60' opacity='.5'/>", // black, when no fill is given
             // The stylesheet wins over the attribute, and the fill's own opacity joins in.
             "<rect class='shade' x='10' y='10' width='80' height='60' opacity='.9'/>",
             "<rect class='shine' width='100' height='100' fill-opacity='.25'/>",
             "<path class='s-red' stroke-width='12' opacity='.45' d='M10 10L90 90M10 90L90 10'/>",
             // A group round one shape, with what paints nothing beside it and an opacity that it passes on.
             "<g opacity='.5' fill-opacity='.8'><title>a</title><g opacity='.6' transform='rotate(20 50 50)'>"
             "<circle class='wood' cx='50' cy='50' r='30'/><g/></g></g>",
             "<defs><radialGradient id='glow'><stop offset='0' stop-color='#ffd454'/><stop offset='1' "
             "stop-color='#ffd454' stop-opacity='0'/></radialGradient></defs>"
             "<ellipse fill='url(#glow)' cx='50' cy='50' rx='50' ry='30' opacity='.7'/>",
             "<defs><pattern id='boards' width='25' height='25' patternUnits='userSpaceOnUse'>"
             "<rect class='wood' width='20' height='25' opacity='.6'/></pattern></defs>"
             "<rect fill='url(#boards)' width='100' height='100'/>",
             "<path class='s-red' style='stroke-width:9;stroke-linecap:butt' opacity='.7' d='M0 50H100'/>",
             // A shape drawn only through uses, each alike, with what they pass on.
             "<defs><g id='petal'><path class='shade' d='M50 50C20 40 20 10 50 0 80 10 80 40 50 50z'/></g></defs>"
             "<use href='#petal' fill='#0f0'/><use href='#petal' transform='rotate(120 50 50)'/>",
             "<defs><path id='leaf' d='M50 50C20 40 20 10 50 0 80 10 80 40 50 50z'/></defs>"
             "<use href='#leaf' class='wood' opacity='.6'/><use href='#leaf' class='wood' opacity='.6' y='40'/>",
         }) {
        const std::string folded = Svg::FoldOpacity(styles + elements);
        EXPECT_NE(folded, styles + elements);
        const auto [written, drawn] = DrawnBothWays(styles + elements);
        EXPECT_LE(Difference(written, drawn).most, 2) << elements;
    }
}

/// What paints more than once, or otherwise than by itself, keeps its opacity, as does all of a stylesheet that is
/// not read here.
TEST(SvgTest, WhatMayPaintMoreThanOnceKeepsItsOpacity) {
    const std::string defs = "<style>.shade{fill:#3d3255;opacity:.13}</style><defs><filter id='blur'>"
                             "<feGaussianBlur stdDeviation='3'/></filter><clipPath id='left'><rect width='50' "
                             "height='100'/></clipPath><marker id='dot'><circle r='2'/></marker><pattern id='dots' "
                             "width='10' height='10' patternUnits='userSpaceOnUse'><circle cx='5' cy='5' r='3'/>"
                             "</pattern></defs>";
    const char* const masked = "<mask id='half'><use href='#brick'/></mask><use href='#brick' opacity='.5'/><defs>"
                               "<rect id='brick' width='8' height='6' fill='#fff'/></defs>";
    for (const std::string elements : {
             "<rect width='80' height='60' fill='#f00' stroke='#00f' stroke-width='9' opacity='.5'/>",
             "<g stroke='#00f' stroke-width='9'><rect class='shade' width='80' height='60'/></g>",
             "<g opacity='.5'><rect width='80' height='60'/><circle cx='50' cy='50' r='30' fill='#0f0'/></g>",
             "<g opacity='.5' filter='url(#blur)'><rect width='80' height='60'/></g>",
             "<rect width='80' height='60' fill='#f00' filter='url(#blur)' opacity='.5'/>",
             "<rect width='80' height='60' fill='#f00' clip-path='url(#left)' opacity='.5'/>",
             "<g clip-path='url(#left)'><rect width='80' height='60' fill='#f00' opacity='.5'/></g>",
             "<g style='marker-end:url(#dot)'><path d='M0 0L90 90' stroke='#f00' fill='none' opacity='.5'/></g>",
             "<rect width='80' height='60' fill='url(#dots)' opacity='.5'/>",
             "<rect id='brick' width='8' height='6' fill='#f00' opacity='.5'/><use href='#brick' stroke='#00f'/>",
             // A shape that two uses draw, only one of them translucent; and one that a mask draws too.
             "<use href='#spot' opacity='.5'/><use href='#spot' x='20'/><circle id='spot' r='5' fill='#f00'/>",
             masked,
             "<rect width='80' height='60' fill='#f00' style='STROKE:#00f' opacity='.5'/>",
             "<rect width='80' height='60' fill='#f00' style='stroke:#00f !important' opacity='.5'/>",
             "<style>rect{stroke:#00f}</style><rect width='80' height='60' fill='#f00' opacity='.5'/>",
         })
        EXPECT_EQ(Svg::FoldOpacity(defs + elements), defs + elements) << elements;
    const std::string plain = defs + "<rect class='shade' width='80' height='60'/>";
    EXPECT_NE(Svg::FoldOpacity(plain), plain);
}

/// Real pictures folded draw as written but for the rounding of eight-bit channels. Each folded layer rounds by up to
/// one on the other side, so where three or four translucent layers lie on one another a channel can be three or four
/// apart; that is a few pixels of these pictures.
TEST(SvgTest, RealPicturesFoldedLookAsWritten) {
    std::size_t folded = 0;
    std::size_t pixels = 0;
    std::size_t beyondTwo = 0;
    ForEachRealPicture({"areas/pets/FairytaleRide/ride-backdrop.svg", "areas/pets/FairytaleRide/ride-train.svg",
                        "areas/holiday/DeepSea/deepsea-backdrop.svg", "areas/street/PoliceStation/police-items.svg",
                        "areas/mall/Cinema/cinema-room.svg", "areas/street/Street1/street1-scenery.svg",
                        "cast/hair.svg", "cast/costumes.svg", "cast/pets/pets.svg",
                        "areas/pets/EnchantedCafe/cafe-egg-road.svg"},
                       [&](const SheetPicture& picture, const std::string& elements, const Rect& bounds) {
                           const std::string fold = Svg::FoldOpacity(elements);
                           folded += fold != elements;
                           const float scale = std::min(1.f, 300.f / std::max(bounds.Width(), bounds.Height()));
                           const int width = std::max(1, int(bounds.Width() * scale));
                           const int height = std::max(1, int(bounds.Height() * scale));
                           const Difference difference(Svg::RasteriseAll(elements, bounds, width, height),
                                                       Svg::RasteriseAll(fold, bounds, width, height));
                           EXPECT_LE(difference.most, 4) << picture.Name();
                           pixels += std::size_t(width) * std::size_t(height);
                           beyondTwo += difference.beyondTwo;
                       });
    EXPECT_GT(folded, 50U);
    EXPECT_LT(beyondTwo, pixels / 200) << beyondTwo << " of " << pixels;
}

} // namespace
