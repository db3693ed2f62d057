// Things let go on the shelves and tables of real locations stand on them whole: just past an end they come to rest
// with all that is drawn of them over the board, and on a board narrower than they are, in its middle.

#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

/// A line's width of what is drawn.
constexpr float Slack = 0.05f;

Rect DrawnBox(Ref<ItemDraggable> item) {
    std::optional<Rect> box;
    for (const Ref<VectorSprite>& part : item->Self()->GetAllInChildren<VectorSprite>())
        if (part->IsShown()) box = box ? box->Including(part->WorldBounds()) : part->WorldBounds();
    return box.value_or(Rect{});
}

/// The board itself, on which things stand, rather than the zone above it that catches them.
Rect Board(const Ref<Object>& surface) {
    return surface->FindChild("Line")->Get<Collider>()->Bounds();
}

std::string Describe(const Rect& box) {
    return fmt::format("[{:.2f} .. {:.2f}]", box.min.x, box.max.x);
}

struct Case {
    std::string location, surface, thing;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.location << " " << each.surface << " " << each.thing;
}

class Shelves : public LocationTest, public testing::WithParamInterface<Case> {};

TEST_P(Shelves, AThingLetGoJustPastEitherEndStandsWhollyOnTheBoard) {
    const Case& each = GetParam();
    Enter(each.location);
    const Rect board = Board(Find(each.surface));
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "the left end" : "the right end");
        const Ref<ItemDraggable> thing = Item(each.thing);
        const float end = side < 0 ? board.min.x : board.max.x;
        Drag(thing, Vec2(end + side * 0.2f, board.min.y + 0.4f));
        ASSERT_EQ(HolderOf(thing), each.surface);
        const Rect drawn = DrawnBox(thing);
        ASSERT_LT(drawn.Size().x, board.Size().x) << "a thing narrower than the board";
        EXPECT_GE(drawn.min.x, board.min.x - Slack) << Describe(drawn) << " on " << Describe(board);
        EXPECT_LE(drawn.max.x, board.max.x + Slack) << Describe(drawn) << " on " << Describe(board);
        // It stays so in the save, and comes back there.
        const Vec2 place = PlaceOf(thing);
        Relaunch();
        EXPECT_LT(glm::distance(PlaceOf(Item(each.thing)), place), 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, Shelves,
                         testing::Values(Case{"House2", "Bookcase/Top", "TeaPot"},
                                         Case{"House2", "Bookcase/Middle", "TeaPot"},
                                         Case{"House2", "Table/Top", "TeaPot"},
                                         Case{"Supermarket", "WashShelves/Middle", "ToyBall"},
                                         Case{"Supermarket", "UpperToys/Top", "ToyBall"}));

class NarrowBoards : public LocationTest {};

TEST_F(NarrowBoards, AThingWiderThanTheBakeryCounterStandsInItsMiddleFromWhereverItIsLetGo) {
    Enter("Supermarket");
    const Rect board = Board(Find("Bakery/Counter"));
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "at the left end" : "at the right end");
        const Ref<ItemDraggable> thing = Item("Book");
        Drag(thing, Vec2(side < 0 ? board.min.x : board.max.x, board.min.y + 0.4f));
        ASSERT_EQ(HolderOf(thing), "Bakery/Counter");
        const Rect drawn = DrawnBox(thing);
        ASSERT_GT(drawn.Size().x, board.Size().x) << "a thing wider than the counter";
        EXPECT_NEAR(drawn.Center().x, board.Center().x, Slack) << Describe(drawn) << " on " << Describe(board);
    }
}

} // namespace
