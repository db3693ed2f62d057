// A morning at the playground: the picture jigsaw finished, a wind-up dinosaur on the stage, a ball hidden in a toy
// egg, the tumbler rocked and a ride down the slide, and all of it still there the next time.

#include "areas/mall/playground/MallPlayGroundCombineEggArea.h"
#include "areas/mall/playground/MallPlayGroundEggItem.h"
#include "areas/mall/playground/MallPlayGroundJigsawItem.h"
#include "areas/mall/playground/MallPlayGroundSmallDinosaurItem.h"
#include "areas/mall/playground/MallPlayGroundTumblerItem.h"
#include "areas/mall/playground/PlayGroundJigsawAreaSlot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

#include <algorithm>
#include <vector>

namespace {

class PlayGroundTest : public LocationTest {
protected:
    void SetUp() override {
        Define("ShoppingMall", "from: location");
        Enter("PlayGround", {"ShoppingMall"});
        Run(1);
    }

    static Ref<MallPlayGroundJigsawItem> Piece(int number) {
        return Item<MallPlayGroundJigsawItem>(fmt::format("RedDinosaurJigSaw0{}", number));
    }
    static Ref<Object> Slot(int number) { return Find(fmt::format("Jigsaw/Slot{}", number)); }
    static bool IsHidden(Ref<ItemDraggable> item) {
        return !item->Self()->IsActiveInScene() || item->CurrentState() == ObjectState::InActiveAndHiding;
    }
};

TEST_F(PlayGroundTest, EachPieceLocksIntoTheSlotOfItsNumberAndTheFinishedJigsawIsKept) {
    // The board starts nearly done: six pieces are already locked in their places.
    const std::vector<int> placed = {1, 2, 3, 4, 6, 9};
    for (int number : placed) {
        EXPECT_EQ(HolderOf(Piece(number)), fmt::format("Jigsaw/Slot{}", number));
        EXPECT_TRUE(Piece(number)->IsInRightPosition());
        EXPECT_FALSE(Piece(number)->InputCollider()->IsEnabled());
    }

    // In another slot a piece stays movable.
    Drag(Piece(5), Slot(7));
    ASSERT_EQ(HolderOf(Piece(5)), "Jigsaw/Slot7");
    EXPECT_FALSE(Piece(5)->IsInRightPosition());
    Drag(Piece(5), Vec2(-14, -11.8f));
    EXPECT_NE(HolderOf(Piece(5)), "Jigsaw/Slot7");

    for (int number = 1; number <= 9; ++number) {
        if (std::ranges::find(placed, number) == placed.end()) Drag(Piece(number), Slot(number));
        ASSERT_EQ(HolderOf(Piece(number)), fmt::format("Jigsaw/Slot{}", number));
        EXPECT_TRUE(Piece(number)->IsInRightPosition());
        EXPECT_EQ(Piece(number)->CurrentState(), ObjectState::InActive);
    }
    EXPECT_TRUE(WasHeard("Playground_Puzzle_Insert"));
    // A locked piece cannot be taken out again.
    EXPECT_FALSE(Piece(3)->InputCollider()->IsEnabled());

    Relaunch();
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(HolderOf(Piece(number)), fmt::format("Jigsaw/Slot{}", number));
        EXPECT_TRUE(Piece(number)->IsInRightPosition());
        EXPECT_EQ(Piece(number)->CurrentState(), ObjectState::InActive);
    }

    // The star on the board scatters the pieces again, out of the slots and free to be picked up.
    Tap(Find("Jigsaw/Shuffle"));
    Run(2);
    EXPECT_TRUE(WasHeard("Playground_Puzzle_Shuffle"));
    for (int number = 1; number <= 9; ++number) {
        EXPECT_FALSE(Piece(number)->IsInRightPosition());
        EXPECT_EQ(Piece(number)->CurrentState(), ObjectState::Active);
        ASSERT_TRUE(Piece(number)->Holder());
        EXPECT_FALSE(Piece(number)->Holder().Is<PlayGroundJigsawAreaSlot>()) << number;
    }
}

TEST_F(PlayGroundTest, AWindUpDinosaurWalksOnTheStageAndStopsWhenPickedUp) {
    // One walks the stage from the start; the other waits on the floor before it, standing still.
    EXPECT_TRUE(Item<MallPlayGroundSmallDinosaurItem>("SmallDinosaur01")->IsWandering());
    const auto dino = Item<MallPlayGroundSmallDinosaurItem>("SmallDinosaur02");
    ASSERT_EQ(HolderOf(dino), "SceneRoot");
    ASSERT_FALSE(dino->IsWandering());
    const Ref<Object> stage = Find("Stage/Floor/DinoStage");
    Drag(dino, Vec2(stage->Position()) + Vec2(-3, 0.2f), 0.6f);
    ASSERT_EQ(HolderOf(dino), "Stage/Floor");
    ASSERT_TRUE(dino->IsWandering());

    // The farther end of the stage is its right end: it heads there, facing right.
    const Vec2 start = PlaceOf(dino);
    Run(1);
    EXPECT_GT(PlaceOf(dino).x, start.x + 0.1f);
    EXPECT_NEAR(PlaceOf(dino).y, start.y, 0.01f);
    EXPECT_GT(dino->Self()->FindChild("Visual")->LocalScale().x, 0);

    // Picked up, it stops at once.
    Carry(dino, PlaceOf(dino) + Vec2(0, 4));
    EXPECT_FALSE(dino->IsWandering());
    Up();
    Run(1);

    // A flyer, out of its egg and let go over the stage from the girl's hand, keeps flying within it.
    Tap(Item("PetEgg02")->Self());
    Run(1.5f);
    const auto flyer = Item<MallPlayGroundSmallDinosaurItem>("SmallDinosaur03");
    ASSERT_FALSE(flyer->IsWandering());
    // Its box is the stage's middle, left of the stage object's own place.
    const Rect box = stage->Get<Collider>()->Bounds();
    Drag(flyer, Vec2(box.Center().x + 0.5f, box.min.y + 0.2f), 0.6f);
    ASSERT_EQ(HolderOf(flyer), "Stage/Floor");
    ASSERT_TRUE(flyer->IsWandering());
    for (int step = 0; step < 30; ++step) {
        Run(0.2f);
        EXPECT_TRUE(box.Contains(PlaceOf(flyer))) << step;
    }

    Relaunch();
    EXPECT_TRUE(Item<MallPlayGroundSmallDinosaurItem>("SmallDinosaur03")->IsWandering());
}

TEST_F(PlayGroundTest, TheWindUpDinosaursWalkBetweenTheCurtainsWithTheirFeetOnTheBoards) {
    // Halfway up, the curtains take the outer twelfth of the stage on either side; the boards are the floor's line.
    const Rect stage = Find("Stage")->Get<VectorSprite>()->WorldBounds();
    const float curtain = stage.Width() / 12;
    const float boards = Find("Stage/Floor")->Position().y;
    const auto drawnBox = [](Ref<ItemDraggable> item) {
        Rect drawn = item->Self()->GetAllInChildren<VectorSprite>().front()->WorldBounds();
        for (const auto& part : item->Self()->GetAllInChildren<VectorSprite>())
            if (part->IsShown()) drawn = drawn.Including(part->WorldBounds());
        return drawn;
    };
    // The one that starts there never walks into the clown standing in the wing.
    const Rect clown = drawnBox(Item("Tumbler"));
    const auto walker = Item("SmallDinosaur01");
    for (int step = 0; step < 60; ++step) {
        Run(0.5f);
        ASSERT_EQ(HolderOf(walker), "Stage/Floor");
        EXPECT_LT(drawnBox(walker).max.x, clown.min.x) << "at " << step;
    }

    // The second one, put on the stage too, at the end the first is away from, keeps within the curtains as well.
    const Vec2 walk(Find("Stage/Floor/DinoStage")->Position());
    const bool firstIsLeft = walker->Self()->Position().x < walk.x - 1.6f;
    Drag(Item("SmallDinosaur02"), walk + Vec2(firstIsLeft ? 0.3f : -3.5f, 0.2f), 0.6f);
    for (int step = 0; step < 80; ++step) {
        Run(0.5f);
        for (const char* name : {"SmallDinosaur01", "SmallDinosaur02"}) {
            const auto dino = Item(name);
            ASSERT_EQ(HolderOf(dino), "Stage/Floor") << name;
            const Rect drawn = drawnBox(dino);
            EXPECT_GE(drawn.min.x, stage.min.x + curtain) << name << " at " << step;
            EXPECT_LE(drawn.max.x, stage.max.x - curtain) << name << " at " << step;
            EXPECT_GE(drawn.min.y, boards - 0.1f) << name << " at " << step;
        }
    }
}

TEST_F(PlayGroundTest, AnEggShutByItsOwnLidHidesAToyAndATapPopsTheLidOff) {
    // The egg by the puzzle table starts shut, a flying dinosaur hidden in it: a tap pops its lid off.
    const auto egg = Item<MallPlayGroundEggItem>("PetEgg02");
    ASSERT_EQ(egg->PetEggState(), PetEggStateEnum::Close);
    const auto flyer = Item("SmallDinosaur03");
    EXPECT_TRUE(IsHidden(flyer));
    Tap(egg->Self());
    Run(1.5f);
    EXPECT_TRUE(WasHeard("Item_Egg"));
    EXPECT_EQ(egg->PetEggState(), PetEggStateEnum::Open);
    EXPECT_FALSE(IsHidden(flyer));
    const auto lid = Item("PetEggTop02");
    EXPECT_FALSE(lid->Holder().Is<MallPlayGroundCombineEggArea>());
    EXPECT_TRUE(lid->Holder());

    // Another toy in its place, and the egg shut again by its own lid, not another's.
    Drag(flyer, Vec2(-3, -11.8f));
    const auto ball = Item("OceanBall03", 1);
    Drag(ball, PartOf(egg, "Inside"));
    ASSERT_EQ(ball->Holder(), PartOf(egg, "Inside")->Get<ActionArea>());
    const auto otherLid = Item("PetEggTop01");
    EXPECT_FALSE(PartOf(egg, "Lid")->Get<ActionArea>()->CanItemTriggerArea(otherLid, false));
    Drag(lid, PartOf(egg, "Lid"));
    ASSERT_EQ(lid->Holder(), PartOf(egg, "Lid")->Get<ActionArea>());
    EXPECT_EQ(egg->PetEggState(), PetEggStateEnum::Close);
    EXPECT_TRUE(IsHidden(ball));

    Relaunch();
    const auto shut = Item<MallPlayGroundEggItem>("PetEgg02");
    EXPECT_EQ(shut->PetEggState(), PetEggStateEnum::Close);
    const auto hidden = On(fmt::format("{}/Inside", shut->Self()->Path()));
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(IsHidden(hidden));
}

TEST_F(PlayGroundTest, TheTumblerRocksWobblesWhenTappedAndRocksAgainFiveSecondsAfterTheLastTap) {
    const auto tumbler = Item<MallPlayGroundTumblerItem>("Tumbler");
    const auto clips = tumbler->Get<ClipPlayer>();
    EXPECT_TRUE(clips->IsPlaying("PlayGroundTumblerIdle"));

    Audio::TakeStartedSounds();
    Tap(tumbler->Self());
    Run(3);
    EXPECT_TRUE(tumbler->IsShaking() || !clips->IsPlaying("PlayGroundTumblerIdle"));
    Tap(tumbler->Self());
    Run(0.2f);
    EXPECT_TRUE(tumbler->IsShaking());
    const auto heard = Audio::TakeStartedSounds();
    EXPECT_EQ(std::ranges::count(heard, "Playground_Tumblr"), 2);

    Run(4.5f);
    EXPECT_FALSE(clips->IsPlaying("PlayGroundTumblerIdle"));
    Run(0.5f);
    EXPECT_TRUE(clips->IsPlaying("PlayGroundTumblerIdle"));
}

TEST_F(PlayGroundTest, AChildRidesTheSeesawUpAndDownAndSlidesDownTheSlideIntoTheRoom) {
    const auto child = Item("ChildCow");
    ASSERT_EQ(HolderOf(child), "Plank/RightSeat");
    const float seated = PlaceOf(child).y;
    Tap(Find("SeeSaw"));
    Run(0.6f);
    EXPECT_GT(std::abs(PlaceOf(child).y - seated), 0.3f) << "she goes up and down with the plank";
    Run(2);
    EXPECT_NEAR(PlaceOf(child).y, seated, 0.05f);

    const Ref<Object> top = Find("Slide/Top");
    Drag(child, Vec2(top->Position()) + Vec2(-2.2f, 8.6f), 3);
    EXPECT_TRUE(WasHeard("Playground_DinoSlide"));
    const Vec2 landed = PlaceOf(child);
    const Vec2 foot = Vec2(Find("Slide")->Position());
    EXPECT_GT(landed.x, foot.x + 2) << "it comes off the slide's foot";
    EXPECT_LT(landed.x, 55 - 3) << "and stays inside the room, clear of its end";
    EXPECT_EQ(HolderOf(child), "SceneRoot");
}

} // namespace
