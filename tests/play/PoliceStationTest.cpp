/*
 * Plays the police station through touches and checks how its props react, sound and survive a
 * restart. Each test enters the station, moves or taps things, lets time run and then reads the
 * state of the items. The cell tests follow one chain: shutting the door attaches the padlock, the
 * lock makes the prisoner inactive and its key slot active, and the key undoes all of it. Where a
 * touch could not bring about the case, such as a broken photo or a wrapped gun, the item is
 * called directly.
 */
#include "areas/street/police_station/ItemDonutsBox.h"
#include "areas/street/police_station/ItemMegaphone.h"
#include "areas/street/police_station/ItemPrisonLock.h"
#include "areas/street/police_station/ItemWanted.h"
#include "areas/street/police_station/ItemWaterGun.h"
#include "areas/street/police_station/PrisonCellDoor.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "content/props/daynight/DayNightController.h"
#include "content/props/helpers/DoorMechanism.h"
#include "content/props/lights/OddmereLight.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// Lock, CellDoor and Poster search on every call, so they give the present object after a relaunch
// too. Torch is different: it works only while a torch is still on the bench, so its result is
// kept by the test.
class PoliceStationTest : public LocationTest {
protected:
    static Ref<ItemPrisonLock> Lock() { return Item<ItemPrisonLock>("PrisonLock"); }
    static Ref<PrisonCellDoor> CellDoor() { return Find<PrisonCellDoor>("CellDoor"); }
    static Ref<ItemWanted> Poster() { return Item<ItemWanted>("Wanted"); }
    /// The one that starts on the bench.
    static Ref<ItemDraggable> Torch() {
        const auto torches = Items("Flashlight");
        // Torches share a name, so the holder decides; the search compares what HolderOf returns
        // for each one. One of them has to be on the bench, because the result is used directly.
        return *std::ranges::find(torches, "Bench/Cushions", &HolderOf);
    }
    static bool IsShining(Ref<ItemDraggable> item) {
        // Inactive children are included, so that a torch whose effect object is switched off
        // still answers, with false.
        return item->GetInChildren<EffectController>(Inactive::Include)->IsEmitting();
    }

    // Needs a locked padlock, whose slot takes the key, and a key that can be dragged. The extra
    // second leaves time for the lock to fall and the door to swing.
    void UnlockWithTheKey() {
        Drag(Item("PrisonKey"), PartOf(Lock(), "KeySlot"), 2);
        Run(1);
    }
    void TapTheCellDoor() {
        // The shut and the open leaf are separate objects, and the one now in place must be
        // tapped. At the start the door is unlocked and open, so OpenLeaf is tapped and the door
        // shuts; the next call finds it locked and taps ShutLeaf, which rattles.
        Tap(Find(CellDoor()->IsLocked() || !Find<DoorMechanism>("CellDoor")->IsOpen() ? "CellDoor/ShutLeaf"
                                                                                      : "CellDoor/OpenLeaf"));
        Run(1.5f);
    }
    /// Into a free hand of the character.
    void GiveTo(std::string_view who, Ref<ItemDraggable> item) {
        const auto animal = Item<Animal>(who);
        // The right hand is preferred. The left is taken without asking whether it is empty, so
        // the caller must see to it that one hand is free.
        const auto hand = animal->RightHandArea()->IsEmpty() ? animal->RightHandArea() : animal->LeftHandArea();
        Drag(item, hand->Self());
    }
};

TEST_F(PoliceStationTest, ShuttingTheCellLocksInWhoeverIsThereUntilTheKeyFreesThemAcrossARestart) {
    Enter("PoliceStation");
    EXPECT_TRUE(Lock()->IsUnlocked());
    EXPECT_TRUE(Find<DoorMechanism>("CellDoor")->IsOpen());
    ASSERT_EQ(HolderOf(Item("Monkey")), "Cell/Floor");
    EXPECT_EQ(Item("Monkey")->CurrentState(), ObjectState::Active);

    TapTheCellDoor();
    EXPECT_TRUE(WasHeard("SFX_Prison_Lock_Attach"));
    EXPECT_FALSE(Lock()->IsUnlocked());
    // The monkey was not touched: its state follows the lock, and the same is checked after the
    // restart and after the key.
    EXPECT_EQ(Item("Monkey")->CurrentState(), ObjectState::InActive);
    // A locked door only rattles.
    TapTheCellDoor();
    EXPECT_TRUE(WasHeard("General_Metal_Clank"));
    EXPECT_FALSE(Find<DoorMechanism>("CellDoor")->IsOpen());

    // Restarted once while locked and once more at the end while unlocked, so both states of the
    // door and lock are shown to be kept.
    Relaunch();
    EXPECT_FALSE(Lock()->IsUnlocked());
    EXPECT_FALSE(Find<DoorMechanism>("CellDoor")->IsOpen());
    EXPECT_EQ(HolderOf(Item("Monkey")), "Cell/Floor");
    EXPECT_EQ(Item("Monkey")->CurrentState(), ObjectState::InActive);

    UnlockWithTheKey();
    EXPECT_TRUE(WasHeard("SFX_Prison_Lock_Falls"));
    EXPECT_TRUE(Lock()->IsUnlocked());
    // The key drops out of the lock, and the door swings open.
    EXPECT_NE(HolderOf(Item("PrisonKey")), "PrisonLock/KeySlot");
    // Having some holder means the key has landed somewhere it can be taken from again.
    EXPECT_NE(Item("PrisonKey")->Holder(), nullptr);
    EXPECT_TRUE(Find<DoorMechanism>("CellDoor")->IsOpen());
    EXPECT_EQ(Item("Monkey")->CurrentState(), ObjectState::Active);
    Drag(Item("Monkey"), Vec2(4, -10.6));
    EXPECT_EQ(HolderOf(Item("Monkey")), "SceneRoot");

    Relaunch();
    EXPECT_TRUE(Lock()->IsUnlocked());
    EXPECT_TRUE(Find<DoorMechanism>("CellDoor")->IsOpen());
}

TEST_F(PoliceStationTest, OnlyTheKeyOpensThePadlockAndALoosePadlockTakesNoKey) {
    Enter("PoliceStation");
    TapTheCellDoor();
    const Ref<ActionAreaAttach> keySlot = PartOf(Lock(), "KeySlot")->Get<ActionAreaAttach>();
    // The slot is active only because the door was just shut and the padlock hangs locked on it.
    EXPECT_EQ(keySlot->CurrentState(), ObjectState::Active);
    EXPECT_FALSE(keySlot->CanItemTriggerArea(Item("Badge"), false));

    // A stain that lands in the hole is no key.
    const Vec2 hole = keySlot->Self()->Position();
    const auto blot = ItemBlotPoolManager::Instance().CreateBlot(hole + Vec2(0, 2), hole, Color::White());
    Run(1);
    // The blot may have been caught by something on landing. It is released first, then handed to
    // the key slot, so that the lock's own answer to a wrong item is tested.
    if (blot->Holder()) blot->Holder()->InterruptAction(blot);
    keySlot->ForceTriggerAction(blot);
    Run(2);
    EXPECT_FALSE(Lock()->IsUnlocked());
    // Empties the slot again, as the real key has to go into it next.
    keySlot->InterruptAction(blot);

    UnlockWithTheKey();
    ASSERT_TRUE(Lock()->IsUnlocked());
    EXPECT_EQ(keySlot->CurrentState(), ObjectState::InActive);
    // Taken off its latch, the padlock is a thing to carry, with no hole for a key.
    Drag(Lock(), Vec2(8, -10.6));
    EXPECT_EQ(HolderOf(Lock()), "SceneRoot");
    EXPECT_EQ(keySlot->CurrentState(), ObjectState::InActive);
    EXPECT_FALSE(keySlot->CanItemTriggerArea(Item("PrisonKey"), false));
}

TEST_F(PoliceStationTest, ThePosterKeepsItsPhotoAndABadPhotoLeavesItBlank) {
    Enter("PoliceStation");
    ASSERT_TRUE(Poster()->IsShowingPicture());
    // A copy of the bytes, so it can still be compared after the relaunch has replaced the poster.
    const ItemWanted::Bytes photo = Poster()->PictureBytes();
    Drag(Poster(), Vec2(-10, -11.2));
    Relaunch();
    EXPECT_TRUE(Poster()->IsShowingPicture());
    EXPECT_EQ(Poster()->PictureBytes(), photo);
    EXPECT_EQ(HolderOf(Poster()), "SceneRoot");

    // Bytes that are no image, or too big an image, show nothing and are kept as they came.
    for (const ItemWanted::Bytes& bad :
         {ItemWanted::Bytes{0x89, 'P', 'N', 'G', 1, 2, 3}, ItemWanted::Bytes(ItemWanted::MaxPictureBytes + 1, 7)}) {
        // The poster's own record is the base and only the picture is exchanged, so nothing else
        // in it can be the cause of a blank poster. The two pictures are seven bytes that merely
        // begin like a PNG, and a block one byte over the limit.
        const auto record = Poster()->GetSaveDataChecked();
        record->declared.values.Set("picture", Encode(bad));
        Poster()->ApplySaveDataChecked(record);
        EXPECT_FALSE(Poster()->IsShowingPicture());
        EXPECT_EQ(Poster()->PictureBytes(), bad);
    }
    // A record of another kind restores only what every item has.
    Poster()->Print(photo, 0);
    Poster()->ApplySaveData(Extend<ItemSaveData>(Item("Badge")->GetSaveData()));
    EXPECT_TRUE(Poster()->IsShowingPicture());
}

TEST_F(PoliceStationTest, TheTorchShinesInAnAwakeHandAndGoesOutInBed) {
    Enter("PoliceStation");
    const auto torch = Torch();
    EXPECT_FALSE(IsShining(torch));
    GiveTo("Human02", torch);
    EXPECT_TRUE(IsShining(torch));
    EXPECT_TRUE(WasHeard("SFX_Flashlight_On"));

    // The torch stays in the hand while its holder is put to bed, so its light changes with the
    // holder alone and returns when the holder is taken out.
    Drag(Item("Human02"), Find("Cell/Cot"), 2);
    ASSERT_EQ(HolderOf(Item("Human02")), "Cell/Cot");
    EXPECT_FALSE(IsShining(torch));
    EXPECT_TRUE(WasHeard("SFX_Flashlight_Off"));
    Drag(Item("Human02"), Vec2(-20, -10.6), 2);
    EXPECT_TRUE(IsShining(torch));

    Drag(torch, Vec2(-26, -10.6));
    EXPECT_FALSE(IsShining(torch));
}

TEST_F(PoliceStationTest, TheWaterGunSquirtsOnceFromARightHandUntilItIsWrapped) {
    Enter("PoliceStation");
    const auto guns = Items("WaterGun");
    const auto gun = std::ranges::find(guns, "CaseShelf/Top", &HolderOf)->Cast<ItemWaterGun>();
    // The right hand is named outright instead of using GiveTo, which may choose the left.
    Drag(gun, Item<Animal>("Human02")->RightHandArea()->Self());
    ASSERT_EQ(gun->Holder(), Item<Animal>("Human02")->RightHandArea()) << HolderOf(gun);
    // It points away from the holder, to the left.
    EXPECT_LT((gun->Self()->LocalRotation() * Vec3(1, 0, 0)).x, -0.9f);
    EXPECT_TRUE(gun->IsJetSounding());
    EXPECT_TRUE(WasHeard("WateringCan"));
    // The jet is already sounding, so asking again must not start a second squirt.
    gun->TryPlayEffect();
    Run(0.1f);
    EXPECT_FALSE(WasHeard("WateringCan"));

    gun->EffectManager()->WrapItem(WrapEffectType::ShoppingMallGiftBlue, false, 0, true);
    Run(1);
    EXPECT_FALSE(gun->IsJetSounding());
    // Wrapping also ends the gun's tie to the animal, not just its sound.
    EXPECT_EQ(gun->HoldingAnimal(), nullptr);
}

TEST_F(PoliceStationTest, TheMegaphoneAnswersATapWithItsTwoCallsInTurn) {
    Enter("PoliceStation");
    const auto megaphone = Item<ItemMegaphone>("Megaphone");
    Tap(megaphone->Self());
    EXPECT_TRUE(megaphone->IsOn());
    EXPECT_TRUE(WasHeard("Police_Megaphone_On"));
    // Still calling: the tap is not heard.
    Tap(megaphone->Self());
    // Had the second tap counted, the megaphone would have switched off here. The second that
    // follows lets the call end, so that the third tap is taken.
    EXPECT_TRUE(megaphone->IsOn());
    Run(1);
    Tap(megaphone->Self());
    EXPECT_FALSE(megaphone->IsOn());
    EXPECT_TRUE(WasHeard("Police_Megaphone_Off"));
}

TEST_F(PoliceStationTest, AGoldBarGleamsEveryFewSeconds) {
    Enter("PoliceStation");
    const auto gleam = Item("GoldBar")->GetInChildren<StreetSVGAnimator>(Inactive::Include);
    int gleams = 0;
    bool was = gleam->IsPlaying();
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        // Counts only the change from still to playing, so a gleam that lasts many frames is one
        // gleam.
        if (gleam->IsPlaying() && !was) ++gleams;
        was = gleam->IsPlaying();
    }
    // Every 1.5 to 3 seconds, over eight.
    EXPECT_GE(gleams, 2);
    // Gleams 3 seconds apart, the first at 3, give two in eight seconds (3 and 6); 1.5 seconds
    // apart, starting at once, they give six (0 to 7.5).
    EXPECT_LE(gleams, 6);
}

TEST_F(PoliceStationTest, TheDonutsBoxOpensOnceForTwoQuickTapsAndKeepsItsDonutsUnwrapped) {
    Enter("PoliceStation");
    Run(1);
    const auto box = Item<ItemDonutsBox>("DonutsBox");
    const auto donut = ItemsHeldBy(box).at(0);
    EXPECT_EQ(donut->CurrentState(), ObjectState::InActiveAndHiding);
    Tap(box->Self());
    EXPECT_TRUE(WasHeard("General_Lid_Open"));
    // A single step keeps the second tap close behind the first. It must be ignored, for a second
    // toggle would shut the box again.
    Step();
    Tap(box->Self());
    EXPECT_TRUE(box->IsOpen());
    EXPECT_EQ(donut->CurrentState(), ObjectState::Active);
    EXPECT_FALSE(donut->EffectManager()->CanWrap());
    Drag(donut, Vec2(-12, -10.6));
    EXPECT_TRUE(donut->EffectManager()->CanWrap());
    Run(1);
    Tap(box->Self());
    EXPECT_FALSE(box->IsOpen());
    // The first donut was dragged out, so index 0 is now another one, hidden by the lid in its
    // turn.
    EXPECT_EQ(ItemsHeldBy(box).at(0)->CurrentState(), ObjectState::InActiveAndHiding);
}

TEST_F(PoliceStationTest, TheWindowBringsANightThatDimsTheRoomsButNotTheLampsAndTheNightIsKept) {
    Enter("PoliceStation");
    const auto isDim = [] { return Find<VectorSprite>("RoomsNight")->IsEnabled(); };
    const auto lampsLit = [] {
        return Find<OddmereLight>("DeskLamp")->Info().On && Find<OddmereLight>("CellLamp")->Info().On;
    };
    EXPECT_FALSE(isDim());
    Tap(Find("Window"));
    Run(3);
    EXPECT_TRUE(isDim());
    EXPECT_TRUE(lampsLit());
    EXPECT_TRUE(Find<VectorSprite>("FarWindowNight")->IsEnabled()) << "the cell room's windows show the night too";
    // Looks at the drawn pool of light as well, since the lamp's On flag alone does not show that
    // anything is visible.
    EXPECT_TRUE(Find("CellLamp")->FindChild("Effect/Pool")->GetInChildren<VectorSprite>()->IsActiveAndEnabled());

    Relaunch();
    // The controller's time is checked first, then the dimming and the lamps that have to agree
    // with it after the restart.
    EXPECT_EQ(Manager()->GetDayNightController()->GetTimeState(), TimeState::Night);
    EXPECT_TRUE(isDim());
    EXPECT_TRUE(lampsLit());
    Tap(Find("Window"));
    Run(3);
    EXPECT_FALSE(isDim());
}

} // namespace
