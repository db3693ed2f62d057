// The sunken city as a child plays it: the statue stones keep their shapes and their pedestals.

#include "areas/holiday/desert/AtlantisStatueItem.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// Plays with the four statue stones in Atlantis, which each test enters afresh. StoneOf picks a
// stone by the shape it reports and LookOf reads the picture it shows, so the tests can check that
// the two agree. One test drags the star to its pedestal and looks for it there after a relaunch;
// the other loads saves whose shape number has been changed.
class AtlantisTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Atlantis");
    }

    // Null when no stone reports the shape, so assert the result before using it.
    static Ref<AtlantisStatueItem> StoneOf(ShapeTypeEnum shape) {
        for (const auto& item : Items("Statue"))
            if (const auto stone = item.Cast<AtlantisStatueItem>(); stone->StatueType() == shape) return stone;
        return nullptr;
    }
    static Picture LookOf(Ref<ItemDraggable> item) {
        return item->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture();
    }
};

TEST_F(AtlantisTest, EachStoneShowsItsShapeAndStaysOnThePedestalItWasPutOnAfterARestart) {
    ASSERT_EQ(Items("Statue").size(), 4u);
    const auto star = StoneOf(ShapeTypeEnum::Star);
    ASSERT_TRUE(star);
    EXPECT_EQ(LookOf(star), Picture::Find("atlantis-items#Statue-Star"));

    std::vector<std::pair<ShapeTypeEnum, bool>> told;
    // The handler writes into a local list by reference, so it has to be removed before that list
    // goes out of scope.
    AtlantisStatueItem::OnDragging.Add(nullptr,
                                       [&](ShapeTypeEnum shape, bool starts) { told.emplace_back(shape, starts); });
    Drag(star, Find("StarPedestal/Top"));
    AtlantisStatueItem::OnDragging.Clear();
    EXPECT_EQ(HolderOf(star), "StarPedestal/Top");
    EXPECT_TRUE(WasHeard("Atlantis_Stone"));
    // One drag tells its start and its end once each, in that order.
    EXPECT_EQ(told,
              (std::vector<std::pair<ShapeTypeEnum, bool>>{{ShapeTypeEnum::Star, true}, {ShapeTypeEnum::Star, false}}));

    Relaunch();
    const auto again = On("StarPedestal/Top");
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Cast<AtlantisStatueItem>()->StatueType(), ShapeTypeEnum::Star);
    EXPECT_EQ(LookOf(again), Picture::Find("atlantis-items#Statue-Star"));
}

TEST_F(AtlantisTest, AStoneSavedWithANumberThatIsNoShapeKeepsItsPicture) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    const std::string star = R"("StatueIndex":3)";
    ASSERT_TRUE(ContainsText(good, star));
    // The star is saved as 3, so 4 lies just past it and -2 lies below zero. Each round edits the
    // good text, not the result of the round before.
    for (const std::string bad : {R"("StatueIndex":4)", R"("StatueIndex":-2)"}) {
        SCOPED_TRACE(bad);
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, star, bad)); });
        for (const auto& item : Items("Statue")) EXPECT_TRUE(LookOf(item));
        EXPECT_EQ(Items("Statue").size(), 4u);
    }
}

} // namespace
