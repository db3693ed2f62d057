/*
 * Takes the kinds of items one by one through what sets each apart: drinks, cases, books and
 * clothes, instruments, dispensers, returning items, shakers and effects. Each test enters a room,
 * places or spawns what it needs, and acts through touches or by calling the item and its areas
 * directly. Time moves on only when a test runs or steps it or makes a gesture, so checks placed
 * straight after a call demand an immediate result. Saving is tested by a relaunch or by applying
 * a record to an item.
 */
#include "content/characters/Animal.h"
#include "content/characters/AnimalSaveData.h"
#include "content/items/drinks/ItemDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/items/instruments/InstrumentMusicPlayer.h"
#include "content/items/instruments/ItemInstrument.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/items/kinds/ItemCase.h"
#include "engine/drawing/VectorSprite.h"
#include "support/ItemTest.h"

namespace {

using ItemKindsTest = ItemTest;

std::string PictureOf(Ref<ItemDraggable> item) {
    return item->GetInChildren<VectorSprite>()->GetPicture().Id();
}

TEST_F(ItemKindsTest, ADrinkIsDrunkFilledPouredAndSaved) {
    EnterRoom();
    const auto jug = Spawn<ItemDrinkable>("{from: drinkable, picture: drinks#jug, spout: [-0.95, 2.05]}", {0, FloorY});
    const auto liquid = Find<VectorSprite>("Liquid");
    const Color red{1, 0, 0, 1};
    // A full jug refuses to be filled, and an empty one refuses to be drunk.
    EXPECT_FALSE(jug->Fill(red, false));
    EXPECT_TRUE(jug->Consume());
    EXPECT_FALSE(jug->Consume());

    jug->EffectManager()->WrapItem(WrapEffectType::TakeAwayBox, true, -1, true);
    // Filling works inside the wrapping, but the liquid may not show through it. Unwrapping has to
    // bring out what was filled in meanwhile.
    EXPECT_TRUE(jug->Fill(red, false));
    EXPECT_FALSE(liquid->IsShown());
    jug->EffectManager()->UnWrapItem(false);
    EXPECT_TRUE(liquid->IsShown());

    const auto stream = Find<EffectController>("PourLiquidEffect");
    // Rotate() is called anew before each frame. The stream runs while the calls go on and has
    // stopped 0.6 after the last one.
    for (int frame = 0; frame < 20; ++frame, Step()) jug->Rotate();
    EXPECT_TRUE(stream->IsEmitting());
    Run(0.6f);
    EXPECT_FALSE(stream->IsEmitting());
    EXPECT_VEC_NEAR(liquid->Self()->Euler(), Vec3(0));

    jug->SetEffectType(DrinkSpecialEffectType::Heart);
    const auto cup = Spawn<ItemDrinkable>("{from: drinkable, picture: drinks#cup, isEmpty: true}", {5, FloorY});
    // The cup starts out empty, so its fullness, colour and effect can only come from the jug's
    // data.
    cup->ApplySaveData(jug->GetSaveData());
    cup->SetOwnRecord(nullptr);
    EXPECT_FALSE(cup->IsEmpty());
    EXPECT_EQ(cup->LiquidColor(), red);
    EXPECT_EQ(cup->EffectType(), DrinkSpecialEffectType::Heart);
}

TEST_F(ItemKindsTest, ACaseTakesAndShowsThingsOnlyWhileItIsOpen) {
    EnterRoom("{food: Apple, at: [6, -9]}");
    const auto box = Spawn<ItemCase>("{from: case, picture: books#Menu}", {0, FloorY});
    const auto apple = Item("Apple");
    // Still closed, so its area turns the apple away; the tap below opens it.
    EXPECT_FALSE(box->GetSaveableAreas()[0]->CanItemTriggerArea(apple, false));
    Tap(box->Self());
    Run(1);
    Drag(apple, Vec2(0, FloorY + 2.5f), 2);
    ASSERT_EQ(apple->Parent(), box);

    // No time is run after this touch: the case has to shut and hide the apple at once.
    Down(Vec2(box->Self()->Position()) + Vec2(0, 0.2f));
    Up();
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(apple->CurrentState(), ObjectState::InActiveAndHiding);
}

TEST_F(ItemKindsTest, ThingsChangeTheirPictureWithTheirPlace) {
    EnterRoom("{animal: Cow, at: [8, -9]}, {book: Menu, at: [0, -9]}, {clothes: Costume7, at: [-4, -9]}");
    Drag(Item("ItemBook"), Item<Animal>("Cow")->LeftHandArea()->Self());
    EXPECT_EQ(PictureOf(Item("ItemBook")), "Menu-open");
    // The cloth is unfolded while the finger holds it, and the relaunch comes before it is let go.
    // Afterwards the book is open again, as it is still in the hand, but the cloth lies folded, as
    // nobody carries it.
    Carry(Item("ItemCloth"), {-4, 0});
    EXPECT_EQ(PictureOf(Item("ItemCloth")), "Costume7-unfolded");

    Relaunch();
    EXPECT_EQ(PictureOf(Item("ItemBook")), "Menu-open");
    EXPECT_EQ(PictureOf(Item("ItemCloth")), "Costume7-folded");
}

TEST_F(ItemKindsTest, ASavedLookThatTheCatalogueLacksKeepsThePresentPicture) {
    EnterRoom("{hat: 2, at: [0, -9]}, {glasses: 1, at: [5, -9]}");
    const auto keepsItsLook = [](Ref<ItemDraggable> item, std::string_view field) {
        const std::string before = PictureOf(item);
        const auto record = item->GetSaveData();
        // One number below the catalogue and one beyond it. The same record is changed and applied
        // each time, and the picture must stay as it was before the first.
        for (const int missing : {-1, 999}) {
            record->declared.values.Set(field, missing);
            item->ApplySaveData(record);
            EXPECT_EQ(PictureOf(item), before) << item->Self()->Name() << " " << missing;
        }
    };
    keepsItsLook(Item("ItemHat"), "hatType");
    keepsItsLook(Item("ItemGlasses"), "glassType");
}

TEST_F(ItemKindsTest, TheBandKeepsTimeAndASleeperDoesNotSilenceIt) {
    EnterRoom("{animal: Cow, at: [0, -9]}, {animal: Pig, at: [8, -9]}");
    const auto band = InstrumentMusicPlayer::Instance();
    std::string heard;
    // Both handlers append to one string, so it shows the order of the events as well as how often
    // they came.
    band->OnInstrumentMusicStart.Add(this, [&] { heard += "start "; });
    band->OnInstrumentMusicStop.Add(this, [&] { heard += "stop "; });
    const auto give = [&](Ref<ActionArea> hand, const std::string& type) {
        const auto instrument = Spawn<ItemInstrument>("{from: instrument, plays: " + type + "}", {-5, FloorY});
        // A spawned instrument already has a holder. It is released from there before the hand
        // takes it.
        instrument->Holder()->InterruptAction(instrument);
        hand->TriggerAction(instrument, false);
        return instrument;
    };
    const auto cow = Item<Animal>("Cow"), pig = Item<Animal>("Pig");
    const auto first = give(cow->LeftHandArea(), "Violin");
    // Lets the tune get past its beginning, which the check on the time below relies on.
    Run(5);
    const auto second = give(pig->LeftHandArea(), "Violin");
    const auto guitar = give(cow->RightHandArea(), "Guitar");

    // The pig falls asleep and then loses its violin, and the cow its guitar. The cow's own violin
    // plays on, so no stop may be heard.
    pig->OnAnimalSleep.Raise();
    pig->LeftHandArea()->InterruptAction(second);
    cow->RightHandArea()->InterruptAction(guitar);
    EXPECT_EQ(heard, "start ");

    const float time = band->GetCurrentNormalizedTime();
    // The guitar is back before the violin goes, so at least one instrument is held throughout and
    // the tune keeps its place. That the time is above 0.2 rules out a tune that merely stood at 0
    // both times.
    cow->RightHandArea()->TriggerAction(guitar, false);
    cow->LeftHandArea()->InterruptAction(first);
    EXPECT_GT(time, 0.2f);
    EXPECT_NEAR(band->GetCurrentNormalizedTime(), time, 0.01f);
    cow->OnAttachToDock.Raise();
    EXPECT_EQ(heard, "start stop ");
}

TEST_F(ItemKindsTest, DispensersHandOutTheirStockUntilItIsGone) {
    EnterRoom("{food: Apple, on: Tree/Stock, count: 2}, {food: Donut, on: Box/Stock}",
              "Tree: {from: [prop, auto-generator], picture: food#Broccoli, at: [0, -9], shelf: [0, 5]},"
              "Box: {from: [prop, tap-generator], picture: food#Cake, at: [8, -9]}");
    Run(2);
    // Two apples are in stock, but only one is out. The second appears once the first has been
    // taken away.
    ASSERT_EQ(Items("Apple").size(), 1u);
    Drag(Item("Apple"), Vec2(-4, FloorY), 2);
    EXPECT_EQ(Find<ActionAreaAttach>("Tree/TargetArea")->PossessedCount(), 1);
    EXPECT_EQ(Items("Apple").size(), 2u);

    // The donut is stocked without a count and comes out once. The second pull finds the box
    // empty, so there is still one donut, on the table where the first pull let it go.
    for (int pull = 0; pull < 2; ++pull) {
        Down({8, FloorY + 0.5f});
        Move({-12, 2});
        Run(0.5f);
        Up();
        Run(2);
    }
    ASSERT_EQ(Items("Donut").size(), 1u);
    EXPECT_EQ(HolderOf(Item("Donut")), "Table/Top");
}

TEST_F(ItemKindsTest, AReturningItemGoesBackAndAShakerTipsOnlyWhileCarried) {
    EnterRoom();
    const auto brush = Spawn("{from: returning-item, picture: food#Banana}", {0, FloorY});
    // Its own data is applied first, so that the way back is shown to survive a load.
    brush->ApplySaveData(brush->GetSaveData());
    Drag(brush, Vec2(-12, 0), 2);
    EXPECT_VEC_NEAR(Vec2(brush->Self()->Position()), Vec2(0, FloorY));

    const auto shaker = Spawn("{from: shaker, picture: food#Milk}", {6, FloorY});
    // The finger stays down, so the tilt of 145 and the sound are checked while the shaker is
    // carried. Letting go must end both.
    Carry(shaker, {6, 0});
    Run(0.4f);
    EXPECT_NEAR(Find("Model")->LocalEuler().z, 145, 0.1f);
    EXPECT_TRUE(IsSounding("Pepper"));
    Up();
    Run(1);
    EXPECT_NEAR(DeltaAngle(Find("Model")->LocalEuler().z, 0), 0, 0.1f);
    EXPECT_FALSE(IsSounding("Pepper"));
}

TEST_F(ItemKindsTest, ACharacterOnADropAreaEmptiesItsHandsUntilItLeaves) {
    EnterRoom("{animal: Cow, at: [-3, -9], holds: {book: Menu}}",
              "Stool: {from: chair, picture: food#Cake, at: [8, -9], seat: [0, 3],"
              " DropItemsOnAnimal: {dropItemArea: Seat}}");
    const auto cow = Item<Animal>("Cow");
    ASSERT_EQ(Item("ItemBook")->Parent(), cow);
    Drag(cow, Find("Stool/Seat"), 3);
    ASSERT_EQ(HolderOf(cow), "Stool/Seat");
    EXPECT_EQ(Item("ItemBook")->Holder(), Manager()->FloorArea());
    // The dropped book has to be usable on the floor, while the hand that held it is switched off
    // for as long as the cow sits there.
    EXPECT_EQ(Item("ItemBook")->CurrentState(), ObjectState::Active);
    EXPECT_EQ(cow->LeftHandArea()->CurrentState(), ObjectState::InActive);
    Drag(cow, Vec2(-3, FloorY));
    EXPECT_EQ(cow->LeftHandArea()->CurrentState(), ObjectState::Active);
}

TEST_F(ItemKindsTest, AnEffectPlaysLateOrWhenShownAndFollowsItsOwnersDepth) {
    EnterRoom();
    const auto item =
        Spawn("{from: item, picture: food#Pie, children: {Fx: {from: effect, fxPrefab: fx-steam}}}", {0, FloorY});
    const auto effect = Find<EffectController>("Fx");
    effect->Play(0.5f);
    Run(0.3f);
    // The second call replaces the first. Without that the effect would start at 0.5 and be
    // playing at 0.7, the first check; as it is, it is due at 0.3 + 0.5 = 0.8 and plays at 0.9.
    effect->Play(0.5f);
    Run(0.4f);
    EXPECT_FALSE(effect->IsPlaying());
    Run(0.2f);
    EXPECT_TRUE(effect->IsPlaying());

    item->SetSortingLayerValueAndOrder(2, 140);
    // One above the owner's 140, so the effect is drawn just over the item.
    EXPECT_EQ(effect->Effect()->particles.at(0)->Order(), 141);

    effect->Self()->SetActive(false);
    // Asked to play while inactive, the effect must remember it and start as soon as it is
    // activated.
    effect->Play();
    effect->Self()->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying());

    // The object is destroyed before the delay of 0.1 is over. There is nothing to expect here:
    // the run has to get past that moment without touching what is gone.
    effect->Play(0.1f);
    effect->Self()->Destroy();
    Run(0.3f);
}

} // namespace
