#include "engine/drawing/cairo/Svg.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/sheets/Sheet.h"
#include "engine/drawing/sheets/Stylesheet.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace {

const std::string AssetFolder = Assets::ProgramFolder() + "/assets/";

/// Tiles of real pictures, each with a view of its own, match the whole picture drawn for that view.
TEST(SvgTest, TilesOfRealPicturesHaveThePixelsOfTheWholePicture) {
    const Stylesheet palette(AssetFolder + "palette.css");
    // A wide backdrop of groups with opacity, rooms with gradients, and pictures with clips, strokes and uses.
    for (const auto* file : {"areas/pets/FairytaleRide/ride-backdrop.svg", "areas/street/House1/house-living.svg",
                             "areas/mall/ShoppingMall/mall-hall.svg", "ui/mascots.svg", "cast/costumes.svg"}) {
        const Sheet sheet(AssetFolder + file, palette);
        for (const SheetPicture& picture : sheet.Pictures()) {
            const std::string elements = picture.Elements();
            const Rect bounds = Svg::Measure(elements);
            if (bounds.Width() <= 0.f || bounds.Height() <= 0.f) continue;
            // Four by two tiles of 120 pixels with a border of one, as the picture cache cuts them, and the whole.
            constexpr int Side = 120;
            const Vec2 tile = bounds.Size() / Vec2(4, 2);
            const Vec2 border = tile / float(Side - 2);
            std::vector<Rect> views{bounds};
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x) {
                    const Vec2 from = bounds.min + tile * Vec2(x, y);
                    views.push_back({from - border, from + tile + border});
                }
            for (const Rect& view : views) {
                const Bitmap tiled = Svg::Rasterise(elements, view, Side, Side);
                const Bitmap whole = Svg::RasteriseAll(elements, view, Side, Side);
                ASSERT_TRUE(std::ranges::equal(tiled.Pixels(), whole.Pixels()))
                    << picture.Name() << fmt::format(" in {} {} {} {}", view.min.x, view.min.y, view.max.x, view.max.y);
            }
        }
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
                                           Svg::RasteriseAll(elements, view, 50, 50).Pixels()))
                << elements;
    }
}

} // namespace
