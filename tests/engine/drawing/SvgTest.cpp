#include "engine/drawing/cairo/Svg.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/sheets/Sheet.h"
#include "engine/drawing/sheets/Stylesheet.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <thread>

namespace {

const std::string AssetFolder = Assets::ProgramFolder() + "/assets/";

/// How far apart two bitmaps of one size are: the largest difference of a channel, and the pixels that differ at all,
/// by more than two and by more than four.
struct Difference {
    int most = 0;
    std::size_t pixels = 0, beyondTwo = 0, beyondFour = 0;

    Difference() = default;

    Difference(const Bitmap& one, const Bitmap& other) {
        for (std::size_t index = 0; index < one.Pixels().size(); ++index) {
            int pixel = 0;
            for (int shift = 0; shift < 32; shift += 8)
                pixel = std::max(pixel, std::abs(int(one.Pixels()[index] >> shift & 0xffU) -
                                                 int(other.Pixels()[index] >> shift & 0xffU)));
            most = std::max(most, pixel);
            pixels += pixel > 0;
            beyondTwo += pixel > 2;
            beyondFour += pixel > 4;
        }
    }

    void Add(const Difference& other) {
        most = std::max(most, other.most);
        pixels += other.pixels;
        beyondTwo += other.beyondTwo;
        beyondFour += other.beyondFour;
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

/// A view is one colour where all of it is painted alike, translucent or not; asking again gives the same answer.
TEST(SvgTest, AViewIsOneColourWhereAllOfItIsPaintedAlike) {
    const Rect view{{0.f, 0.f}, {100.f, 100.f}};
    const struct {
        const char* elements;
        bool isOneColour;
    } cases[] = {
        {"<rect x='-10' y='-10' width='120' height='120' fill='#3d3255'/>", true},
        {"<g opacity='.5'><rect width='100' height='100' fill='#3d3255'/><rect width='100' height='100'/></g>", true},
        {"<rect width='100' height='100' fill='#3d3255'/><circle cx='50' cy='50' r='3' fill='#fff'/>", false},
        {"<rect width='60' height='100' fill='#3d3255'/>", false},
        {"<rect x='200' width='100' height='100' fill='#3d3255'/>", false}, // clear all over
    };
    for (const auto& [elements, isOneColour] : cases)
        for (int time = 0; time < 2; ++time) EXPECT_EQ(Svg::IsOneColour(elements, view), isOneColour) << elements;
    EXPECT_FALSE(Svg::IsOneColour(cases[0].elements, {{-50.f, 0.f}, {50.f, 100.f}}));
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

/// A translucent group of shapes painted alike is drawn as one path of their outlines, whose union takes its opacity:
/// overlapping ellipses and polygons turning either way, strokes, and a group that uses draw. Only where two
/// outlines cross does a pixel come out otherwise than by rounding, as the library blends the two edges' coverage
/// where one path gives that of their union.
TEST(SvgTest, ShapesPaintedAlikeAreDrawnAsOnePath) {
    for (const std::string elements : {
             "<style>.white{fill:#fffdf8}</style><g class='white' opacity='0.9'><ellipse cx='50' cy='60' rx='40' "
             "ry='20'/><circle cx='35' cy='45' r='16'/><circle cx='62' cy='42' r='20'/></g>",
             // The circle is written to turn as the triangle does, anticlockwise and then clockwise, or their
             // overlap would be left out.
             "<g opacity='.4' fill='#f2635f'><path d='M10 10L10 90L60 90z'/><circle cx='40' cy='50' r='25'/></g>",
             "<g opacity='.4' fill='#f2635f'><path d='M10 10L60 90L10 90z'/><circle cx='40' cy='50' r='25'/></g>",
             "<g opacity='.6' fill='#0a0'><path d='m10 10 30 0 0 30z'/><rect x='20' y='20' width='40' height='30'/>"
             "<polygon points='50,50 90,50 90,90'/><circle r='0'/></g>",
             "<g opacity='.5'><path stroke='#ff0' stroke-width='6' fill='none' d='M10 10q40 60 80 0'/><circle "
             "stroke='#ff0' stroke-width='6' fill='none' cx='50' cy='50' r='30'/><line stroke='#ff0' "
             "stroke-width='6' fill='none' x1='5' y1='95' x2='95' y2='90'/></g>",
             "<defs><g id='paw'><ellipse fill='currentColor' cx='0' cy='10' rx='22' ry='17'/><circle "
             "fill='currentColor' cx='-20' cy='-14' r='9'/><circle fill='currentColor' cx='14' cy='-18' r='9'/></g>"
             "</defs><use href='#paw' color='#fff' transform='translate(40 40)' opacity='.35'/><use href='#paw' "
             "color='#fff' transform='translate(60 70) rotate(30)' opacity='.35'/>",
         }) {
        // The shapes are one, and the group's opacity is that of its paint.
        const std::string folded = Svg::FoldOpacity(elements);
        EXPECT_LT(std::ranges::count(folded, '<'), std::ranges::count(elements, '<')) << folded;
        EXPECT_NE(folded.find("-opacity:0."), std::string::npos) << folded;
        const auto [written, drawn] = DrawnBothWays(elements);
        EXPECT_LE(Difference(written, drawn).beyondTwo, 4U) << elements;
    }
}

/// What may paint otherwise than its outlines' union keeps its shapes apart.
TEST(SvgTest, ShapesThatMayPaintOtherwiseAreNotJoined) {
    const std::string defs = "<defs><filter id='blur'><feGaussianBlur stdDeviation='3'/></filter><linearGradient "
                             "id='fade'><stop offset='0' stop-color='#0f0'/></linearGradient></defs>";
    // Drawn again with a stroke, these shapes would paint twice each.
    const char* const drawnAgain = "<g id='pair' opacity='.5'><rect width='50' height='50'/><circle r='30'/></g>"
                                   "<use href='#pair' stroke='#00f'/>";
    const char* const usedTwice = "<defs><g id='pair'><rect width='50' height='50'/><circle r='30'/></g></defs>"
                                  "<use href='#pair' opacity='.5'/><use href='#pair' stroke='#00f'/>";
    const auto both = [](const char* first, const char* second) {
        return fmt::format("<g opacity='.5'><{}/><{}/></g>", first, second);
    };
    for (const std::string& elements : std::initializer_list<std::string>{
             both("rect width='50' height='50' fill='#f00'", "rect x='20' width='50' height='50' fill='#00f'"),
             both("rect width='50' height='50' fill='#f00' stroke='#00f'", "rect x='20' width='50' height='50' "
                                                                           "fill='#f00' stroke='#00f'"),
             both("rect width='50' height='50' fill='#f00'", "rect x='20' width='50' height='50' fill='#f00' "
                                                             "stroke='#00f'"),
             both("rect width='50' height='50' fill='#f00' opacity='.5'", "circle r='30' fill='#f00' opacity='.5'"),
             both("rect width='50' height='50' fill='#f00' fill-opacity='.5'", "circle r='30' fill='#f00' "
                                                                               "fill-opacity='.5'"),
             both("rect width='50' height='50' fill='url(#fade)'", "circle r='30' fill='url(#fade)'"),
             both("path d='M0 0L50 50L50 0L0 50z' fill='#f00'", "circle cx='40' r='30' fill='#f00'"),
             both("path d='M0 0Q50 90 90 0z' fill='#f00'", "circle cx='40' r='30' fill='#f00'"),
             both("path d='M0 0L90 0L90 40z' fill='#f00'", "path d='M0 0L0 40L90 40z' fill='#f00'"),
             both("path d='M0 0L90 90' fill='none' stroke='#f00' stroke-dasharray='4'",
                  "path d='M90 0L0 90' fill='none' stroke='#f00' stroke-dasharray='4'"),
             both("path d='M0 0L90 90L' fill='none' stroke='#f00'", "path d='M90 0L0 90' fill='none' stroke='#f00'"),
             both("rect width='50' height='50' rx='5' fill='#f00'", "circle r='30' fill='#f00'"),
             both("rect width='50%' height='50' fill='#f00'", "circle r='30' fill='#f00'"),
             "<g opacity='.5' filter='url(#blur)'><rect width='50' height='50'/><circle r='30'/></g>",
             "<g opacity='.5'><rect width='50' height='50'/><circle r='30'/><text>a</text></g>",
             drawnAgain,
             usedTwice,
             "<style>.big{r:40}</style><g opacity='.5'><circle class='big' r='30'/><circle class='big' r='20'/></g>",
         })
        EXPECT_EQ(std::ranges::count(Svg::FoldOpacity(defs + elements), '<'), std::ranges::count(defs + elements, '<'))
            << elements;
}

/// Real pictures folded draw as written but for the rounding of eight-bit channels. Each folded layer rounds by up to
/// one on the other side, so where three or four translucent layers lie on one another a channel can be three or four
/// apart; that is a few pixels of these pictures. Where the outlines of joined shapes cross, a few more differ further.
TEST(SvgTest, RealPicturesFoldedLookAsWritten) {
    std::size_t folded = 0;
    std::size_t pixels = 0;
    Difference all;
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
                           EXPECT_LE(difference.beyondFour, 12U) << picture.Name();
                           pixels += std::size_t(width) * std::size_t(height);
                           all.Add(difference);
                       });
    EXPECT_GT(folded, 50U);
    EXPECT_LT(all.beyondTwo, pixels / 200) << all.beyondTwo << " of " << pixels;
    EXPECT_LT(all.beyondFour, pixels / 20000) << all.beyondFour << " of " << pixels;
}

/// The tiles of real pictures with shapes joined, at the density of the game's tiles, against the pictures as written.
TEST(SvgTest, TilesOfRealPicturesWithJoinedShapesLookAsWritten) {
    constexpr int Side = 510;
    constexpr float PixelsPerUnit = 1.5f;
    Difference all;
    std::size_t pixels = 0;
    ForEachRealPicture({"areas/holiday/DeepSea/deepsea-backdrop.svg", "areas/pets/FairytaleRide/ride-backdrop.svg",
                        "areas/pets/shell/pets-title.svg", "areas/holiday/Forest/forest-props.svg"},
                       [&](const SheetPicture& picture, const std::string& elements, const Rect& bounds) {
                           if (std::ranges::count(Svg::FoldOpacity(elements), '<') == std::ranges::count(elements, '<'))
                               return;
                           // The first, middle and last tile along the picture.
                           const Vec2 tile(Side / PixelsPerUnit);
                           const float step = std::max(0.f, bounds.Width() - tile.x) / 2.f;
                           for (int index = 0; index < 3; ++index) {
                               const Vec2 from = bounds.min + Vec2(step * float(index), 0.f);
                               const Rect view{from, from + tile};
                               const Difference difference(Svg::RasteriseAll(elements, view, Side, Side),
                                                           Svg::Rasterise(elements, view, Side, Side));
                               EXPECT_LE(difference.beyondFour, 8U) << picture.Name() << " " << index;
                               all.Add(difference);
                               pixels += std::size_t(Side) * Side;
                           }
                       });
    EXPECT_GT(pixels, 0U);
    EXPECT_LT(all.beyondTwo, pixels / 20000) << all.beyondTwo << " of " << pixels;
    RecordProperty("differing", fmt::format("{} of {}", all.pixels, pixels));
}

/// The library resamples a pattern's cell for every pixel that it fills, tens of times slower than the same repeats
/// drawn as shapes at the game's densities, so the game's art writes its repeats out.
TEST(SvgTest, NoSheetOfTheGameFillsWithAPattern) {
    std::size_t sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder)) {
        if (entry.path().extension() != ".svg") continue;
        ++sheets;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(text.find("<pattern"), std::string::npos) << entry.path().string();
    }
    EXPECT_GT(sheets, 100U);
}

} // namespace
