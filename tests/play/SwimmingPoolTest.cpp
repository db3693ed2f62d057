// A jump into the pool, a ride down the slide, a shake from the bar, and all of it found again.

#include "areas/holiday/sea/SwimmingPoolShakeCup.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "core/camera/CameraController.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "engine/base/Lists.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class SwimmingPoolTest : public LocationTest {
protected:
    void SetUp() override { Enter("SwimmingPool"); }
};

TEST_F(SwimmingPoolTest, ACharacterSplashesIntoThePoolAndAnotherComesDownTheSlide) {
    WasHeard("");
    // Let go over open water, clear of the floating crocodile in the middle.
    Drag(Item("HumanChild05"), Vec2(Find("Pool/Water")->Position()) + Vec2(-6, 0), 2);
    EXPECT_EQ(HolderOf(Item("HumanChild05")), "Pool/Water");
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));

    Drag(Item("Human08"), Find<Collider>("Slide/Top")->Bounds().Center(), 3);
    EXPECT_EQ(HolderOf(Item("Human08")), "Pool/Water");
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));

    Relaunch();
    EXPECT_FALSE(WasHeard("SwimmingPool_WaterSplash")) << "the pool is quiet while it is set up again";
    for (const char* swimmer : {"HumanChild05", "Human08", "ChildHippo"})
        EXPECT_EQ(HolderOf(Item(swimmer)), "Pool/Water") << swimmer;
}

TEST_F(SwimmingPoolTest, WhoIsLetGoLowOverThePoolSwimsInItAndDoesNotStandBehindIt) {
    // Held over the deep end, with the feet well down the pool's front.
    const Vec2 surface(Find("Pool/Water")->Position());
    for (const float x : {-6.f, 2.f, 10.f}) {
        Drag(Item("Human08"), surface + Vec2(x, -3), 2);
        EXPECT_EQ(HolderOf(Item("Human08")), "Pool/Water") << "let go " << x << " along the pool";
    }
}

TEST_F(SwimmingPoolTest, AnEmptyCupIsFilledUnderAShakeMachineWhippedIntoAShakeAndKept) {
    const auto cups = Items("ShakeCup_01");
    const auto empty =
        std::ranges::find_if(cups, [](const auto& each) { return each.template Cast<ItemDrinkable>()->IsEmpty(); });
    ASSERT_NE(empty, cups.end());
    const auto cup = empty->Cast<SwimmingPoolShakeCup>();
    const auto before = On("Orange/Tap");
    Drag(cup, Find("Orange/Tap"));
    EXPECT_EQ(HolderOf(cup), "Orange/Tap");
    // It drops to whatever stands below the bar: the deck, or the towel rack in front of it.
    EXPECT_NE(HolderOf(before), "Orange/Tap") << "the cup that was there makes room";
    EXPECT_NE(HolderOf(before), "") << "and lands";
    EXPECT_FALSE(cup->IsEmpty());
    EXPECT_FALSE(cup->IsShake());

    TapAndWait("Orange/Tap/Button");
    EXPECT_TRUE(WasHeard("SwimmingPool_Blender"));
    EXPECT_TRUE(cup->IsShake());
    EXPECT_TRUE(Find<VectorSprite>("Orange/Tap/ShakeCup_01/Visual/Shake")->IsEnabled());

    Relaunch();
    const auto kept = On("Orange/Tap").Cast<SwimmingPoolShakeCup>();
    EXPECT_TRUE(kept->IsShake());
    EXPECT_EQ(kept->Self()->Name(), "ShakeCup_01");
}

TEST_F(SwimmingPoolTest, AFloatLetGoOverWhatBobsInThePoolIsStillInReachWhileBothBob) {
    // A swimmer, a pair of glasses floating on the water in front of it, and a ring let go just behind them, seen from
    // the lounger's end of the pool.
    Drag(Item("ChildHippo"), Vec2(6.5f, -9.25f), 2);
    ASSERT_EQ(HolderOf(Item("ChildHippo")), "Pool/Water");
    Drag(Item("Human08"), Find("WestLounger"), 2);
    // The swimmer's own glasses, taken off its face.
    const auto glasses = Items("ItemGlasses");
    const auto spare = *std::ranges::find_if(
        glasses, [](const auto& each) { return each->Self()->Path().find("/Pool/Water/") != std::string::npos; });
    Drag(spare, Vec2(6.5f, -8.7f), 2);
    ASSERT_EQ(HolderOf(spare), "Pool/Water");
    const auto ring = Item("Beach_SwimRing");
    Drag(ring, Vec2(6.5f, -6.7f), 2);
    for (int quarter = 0; quarter < 12; ++quarter) {
        Run(0.25f);
        EXPECT_NO_THROW(TouchPoint(ring->Self())) << "after " << 0.25f * float(quarter + 1) << " s";
    }
}

TEST_F(SwimmingPoolTest, AFloatLetGoUnderTheDivingBoardComesUpPastItsTipInReach) {
    // The springboard reaches out over the water there; what is let go under it floats up just past its tip, not
    // hidden behind the board, and only its board's ladder answers a tap, not the water.
    const auto board = Item("SwimmingPoolKickboard");
    Drag(board, Vec2(11.8f, -8.7f), 2);
    ASSERT_EQ(HolderOf(board), "Pool/Water");
    const auto drawn = DrawnBounds(*Find("DivingBoard"));
    ASSERT_TRUE(drawn);
    EXPECT_LT(board->InputCollider()->Bounds().max.x, drawn->min.x) << "it floats under the board";
    const Vec2 middle = board->InputCollider()->Bounds().Center();
    LookAt(middle);
    const auto hit = QZRaycaster::Cast(Manager()->GetCameraController()->MainCamera()->WorldToScreen(middle));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->raycastReceiver->GetInParents<ItemDraggable>(), board);
    Drag(board, Find("SideTable"), 2);
    EXPECT_EQ(HolderOf(board), "SideTable/Top");
}

TEST_F(SwimmingPoolTest, TheKickboardBobsOnTheWaterWithItsTopAlwaysOverTheSurface) {
    // Let go anywhere over the water, it rides the wave; even at the bottom of its bob it is not a ghost under it.
    const auto board = Item("SwimmingPoolKickboard");
    const float surface = Find("Pool/Water")->Position().y;
    Drag(board, Vec2(-8, surface - 1.5f), 2);
    ASSERT_EQ(HolderOf(board), "Pool/Water");
    float lowest = surface + 10;
    float highest = surface - 10;
    for (int step = 0; step < 40; ++step) {
        Run(0.25f);
        const auto drawn = DrawnBounds(*board->Self());
        ASSERT_TRUE(drawn);
        lowest = std::min(lowest, drawn->max.y);
        highest = std::max(highest, drawn->max.y);
        EXPECT_LT(drawn->min.y, surface) << "it floats over the water, not in it, after " << 0.25f * float(step + 1);
    }
    EXPECT_GT(highest - lowest, DiveBehaviour::Height) << "it does not bob";
    EXPECT_GT(lowest, surface + 0.1f) << "its top goes under the water";
}

TEST_F(SwimmingPoolTest, WhoIsLetGoOverTheDivingBoardsStandJumpsIntoThePoolAndIsNotHiddenBehindIt) {
    const auto child = Item("HumanChild05");
    const Vec2 board(Find("DivingBoard")->Position());
    // The board reaches well out over the water from the deck beside the pool's right end.
    const auto drawn = DrawnBounds(*Find("DivingBoard"));
    ASSERT_TRUE(drawn);
    const Vec2 water(Find("Pool/Water")->Position());
    EXPECT_LT(drawn->min.x, water.x + 12.7f - 3);
    EXPECT_GT(board.x - 1, water.x + 12.7f) << "its pedestal stands on the deck, not in the water";
    // On the board, near its tip and by the pedestal, over the water under it, over the pedestal and over the ladder;
    // the pedestal's foot is 1.2 above where it is placed, and the board's top 5.6.
    for (const Vec2& over :
         {Vec2(-5.6f, 6.0f), Vec2(-0.4f, 6.0f), Vec2(-4.6f, 3.4f), Vec2(-2, 2), Vec2(0.2f, 2.6f), Vec2(1.8f, 3.4f)}) {
        Drag(child, board + over, 2);
        EXPECT_EQ(HolderOf(child), "Pool/Water") << "let go at " << over.x << ", " << over.y;
    }
}

TEST_F(SwimmingPoolTest, WhoSwimsBeforeTheChutesEndIsDrawnOverItByDayAndByNight) {
    // The chute's end lies at the back of the water; a grown-up let go just in front of it swims over both of its
    // pictures, the day's and the night's.
    const auto swimmer = Item("Human08");
    const Ref<Object> lip = Find("Pool/SlideLip");
    Drag(swimmer, Vec2(lip->Position().x + 1, Find("Pool/Water")->Position().y), 2);
    ASSERT_EQ(HolderOf(swimmer), "Pool/Water");
    std::vector<Ref<Renderer>> all = lip->GetAllInChildren<Renderer>();
    const auto lips = all.size();
    ASSERT_GE(lips, 2u);
    std::ranges::copy(swimmer.As<Animal>()->GetAnimalLimpManager()->HeadTransform()->GetAllInChildren<Renderer>(),
                      std::back_inserter(all));
    const std::vector<Ref<Renderer>> ofLip(all.begin(), all.begin() + std::ptrdiff_t(lips));
    SortForDrawing(all);
    for (std::size_t at = 0; at < all.size(); ++at)
        if (!Contains(ofLip, all[at])) {
            for (std::size_t later = at; later < all.size(); ++later)
                EXPECT_FALSE(Contains(ofLip, all[later])) << all[later]->Self()->Path() << " is drawn over the swimmer";
            break;
        }
}

TEST_F(SwimmingPoolTest, TheIceCreamConeGoesBackIntoItsCupOnTheBar) {
    const auto cone = On("Bar/Cone/Holder");
    ASSERT_TRUE(cone);
    Drag(cone, Find("SnackTable"), 2);
    EXPECT_EQ(HolderOf(cone), "SnackTable/Top");
    Drag(cone, Find("Bar/Cone"), 2);
    EXPECT_EQ(HolderOf(cone), "Cone/Holder");
}

} // namespace
