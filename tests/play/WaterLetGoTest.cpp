// A character let go anywhere over drawn water swims in it, however low or high over it the finger lets go.

#include "content/characters/Animal.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

#include <string>

namespace {

struct Water {
    std::string location;
    std::string area;
    std::string swimmer;
    /// Along the water from its area's middle, clear of what floats on it.
    float along;
    /// Below the surface, down to past the bottom of the screen where the water is drawn that far; above it, as a
    /// negative depth, where the water is drawn on behind it up to the horizon.
    std::vector<float> depths;

    friend void PrintTo(const Water& water, std::ostream* out) { *out << water.area << " in the " << water.location; }
};

class WaterLetGoTest : public LocationTest, public testing::WithParamInterface<Water> {};

TEST_P(WaterLetGoTest, ACharacterLetGoAtAnyDepthOverTheWaterSwimsInIt) {
    const Water& water = GetParam();
    Enter(water.location);
    const auto area = Find(water.area);
    const Rect bounds = Find<Collider>(water.area)->Bounds();
    const auto swimmer = Item<Animal>(water.swimmer);
    for (const float depth : water.depths) {
        const Vec2 to(bounds.Center().x + water.along, area->Position().y - depth);
        Drag(swimmer, to, 2);
        EXPECT_EQ(HolderOf(swimmer), water.area) << "let go " << depth << " below the surface";
        EXPECT_TRUE(swimmer->Waterline()) << "let go " << depth << " below the surface, it stands on the water";
        EXPECT_GT(PlaceOf(swimmer).y, bounds.min.y) << "let go " << depth << " below the surface";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waters, WaterLetGoTest,
    testing::Values(
        // The sea runs down to the floor's bottom and is drawn on down to the screen's: let go
        // below the floor, the character still swims. It runs up to the horizon too, behind the
        // back of the floor: let go over that, or in the sky above, it swims, not stands on it.
        Water{"Beach", "Sea/SeaWaterArea", "Human05", 13.5f, {-4.5f, -3, -2, -1, 0.2f, 2, 4, 6, 6.5f, 7.5f}},
        Water{"SwimmingPool", "Pool/Water", "Human08", -6, {0, 1.5f, 3}}),
    [](const testing::TestParamInfo<Water>& info) { return info.param.location; });

} // namespace
