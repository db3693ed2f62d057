// The ring of ripples round a float: it shows while the float rests on water, on the sea or in the pool, and not
// while it is carried nor where it lies on dry ground, and it is found again as it was.

#include "core/areas/water/ActionAreaDiving.h"
#include "core/items/ItemDraggable.h"
#include "support/LocationTest.h"

#include <array>
#include <string>

namespace {

constexpr std::array BeachFloats{"Beach_FloatingBoard", "Beach_SwimRing", "SurfBoard"};
constexpr std::array PoolFloats{"Beach_FloatingBoard", "Beach_SwimRing"};

class FloatRippleTest : public LocationTest {
protected:
    static bool Rippling(Ref<ItemDraggable> item) {
        const auto ripple = item->Self()->FindChild("Ripple");
        return ripple && ripple->IsActiveInScene();
    }

    static bool OnWater(Ref<ItemDraggable> item) {
        return ActionAreaDivingBase::SurfaceAt(PlaceOf(item), item->Self()->GetScene()).has_value();
    }

    /// Carries it to `to`, tells whether it rippled on the way, and lets it go.
    bool DragAndSeeItCarried(Ref<ItemDraggable> item, Vec2 to) {
        Carry(item, to);
        const bool rippledCarried = Rippling(item);
        Up();
        Run(1.5f);
        return rippledCarried;
    }
};

TEST_F(FloatRippleTest, OnTheBeachFloatsRippleOnTheSeaNotOnTheSandNorWhileCarriedAndAreFoundAgainSo) {
    Enter("Beach");
    for (const char* name : BeachFloats) {
        ASSERT_TRUE(OnWater(Item(name))) << name;
        EXPECT_TRUE(Rippling(Item(name))) << name << " out on the sea from the start";
    }
    // The first two onto the sand, and the surfboard further out on the sea.
    for (int each = 0; each < 2; ++each) {
        const auto item = Item(BeachFloats[each]);
        EXPECT_FALSE(DragAndSeeItCarried(item, Vec2(6 + 4.5f * float(each), -12.6f))) << BeachFloats[each];
        ASSERT_FALSE(OnWater(item)) << BeachFloats[each] << " at " << PlaceOf(item).x << ", " << PlaceOf(item).y;
        EXPECT_FALSE(Rippling(item)) << BeachFloats[each] << " on the sand";
    }
    const auto board = Item("SurfBoard");
    EXPECT_FALSE(DragAndSeeItCarried(board, PlaceOf(board) + Vec2(-4, 1.5f)));
    ASSERT_TRUE(OnWater(board));
    EXPECT_TRUE(Rippling(board)) << "let go on the sea";

    Relaunch();
    EXPECT_FALSE(Rippling(Item("Beach_FloatingBoard")));
    EXPECT_FALSE(Rippling(Item("Beach_SwimRing")));
    EXPECT_TRUE(Rippling(Item("SurfBoard")));

    // Back into the sea from the sand.
    const auto ring = Item("Beach_SwimRing");
    DragAndSeeItCarried(ring, Vec2(26, -9.5f));
    ASSERT_TRUE(OnWater(ring));
    EXPECT_TRUE(Rippling(ring));
}

TEST_F(FloatRippleTest, AtThePoolFloatsLieOnTheDeckWithoutRipplesAndRippleOnlyInTheWater) {
    Enter("SwimmingPool");
    for (const char* name : PoolFloats) {
        ASSERT_FALSE(OnWater(Item(name))) << name;
        EXPECT_FALSE(Rippling(Item(name))) << name << " on the deck from the start";
    }
    const auto croc = Item("Beach_FloatingBoard");
    const auto ring = Item("Beach_SwimRing");
    const Vec2 deck = PlaceOf(ring);
    EXPECT_FALSE(DragAndSeeItCarried(croc, Vec2(-5, -7.5f)));
    EXPECT_FALSE(DragAndSeeItCarried(ring, Vec2(5, -7.5f)));
    for (const char* name : PoolFloats) {
        ASSERT_TRUE(OnWater(Item(name))) << name;
        EXPECT_TRUE(Rippling(Item(name))) << name << " in the water";
    }

    Relaunch();
    for (const char* name : PoolFloats) EXPECT_TRUE(Rippling(Item(name))) << name << " found in the water again";
    DragAndSeeItCarried(Item("Beach_SwimRing"), deck);
    EXPECT_FALSE(Rippling(Item("Beach_SwimRing"))) << "back on the deck";
    Relaunch();
    EXPECT_FALSE(Rippling(Item("Beach_SwimRing")));
    EXPECT_TRUE(Rippling(Item("Beach_FloatingBoard")));
}

} // namespace
