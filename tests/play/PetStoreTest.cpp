// The pet store, played through touches.
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/ItemPetPoop.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/mall/pet_store/ItemPetFood.h"
#include "areas/mall/pet_store/ItemPetFoodBowl.h"
#include "areas/mall/pet_store/ItemPetMedicineBag.h"
#include "areas/mall/pet_store/ItemPetShopShovel.h"
#include "areas/mall/pet_store/ItemPetStoreTools.h"
#include "areas/mall/pet_store/ItemPetWoolBall.h"
#include "areas/mall/pet_store/MallPetStoreBubbleBlower.h"
#include "areas/mall/pet_store/MallPetStoreHairDryer.h"
#include "areas/mall/pet_store/PetCarrierSlot.h"
#include "areas/mall/pet_store/PetShopSmallDoorAnimation.h"
#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Each helper searches the scene anew when called, so the same call serves before and after a
// relaunch, while a reference held in a test belongs to the scene it was found in.
class PetStoreTest : public LocationTest {
protected:
    // The second that runs here lets the store settle before the first touch.
    void EnterStore() {
        Enter("PetStore", {"ShoppingMall"});
        Run(1);
    }

    // The pets share one item name, so the kind on the visual tells them apart. The first match
    // wins and a missing kind gives null. Items named Pet must be ItemPet with a visual, as
    // neither is checked in the loop.
    static Ref<ItemPet> PetOf(ItemPetType kind) {
        for (const auto& item : Items("Pet"))
            if (const auto pet = item.Cast<ItemPet>(); pet->GetPetVisual()->GetPetType() == kind) return pet;
        return nullptr;
    }
    // Two conditions, because an item can be out of sight in two ways: its object is switched off,
    // or its state is the hiding one.
    static bool IsSeen(Ref<ItemDraggable> item) {
        return item->Self()->IsActiveInScene() && item->CurrentState() != ObjectState::InActiveAndHiding;
    }
    // Aims at the centre of the touchable box, which need not be the object's own position.
    static Vec2 Middle(Ref<ItemDraggable> item) { return item->InputCollider()->Bounds().Center(); }
    static Ref<PetShopSmallDoorAnimation> CarrierDoor() {
        return Item("PetCarrier")->GetInChildren<PetShopSmallDoorAnimation>();
    }
};

TEST_F(PetStoreTest, APetIsFedFromABowlBrushedCleanedUpAfterPutToBedAndCarriedHomeInTheCarrier) {
    EnterStore();
    const Ref<ItemPet> dog = PetOf(ItemPetType::Dog01);
    ASSERT_TRUE(dog);

    // The food opens with a tap and goes into a bowl, which shows its own heap.
    const auto food = Item<ItemPetFood>("PetFood");
    Tap(food->Self());
    Run(0.5f);
    EXPECT_FALSE(food->IsPetFoodWrapped());
    EXPECT_TRUE(WasHeard("PetStore_Food_Open"));
    const auto bowl = Item<ItemPetFoodBowl>("PetFoodBowlBlue");
    Drag(food, PartOf(bowl, "Inside"), 1);
    ASSERT_TRUE(bowl->HasFood());
    EXPECT_FALSE(IsSeen(food));
    EXPECT_TRUE(WasHeard("PetStore_Bowl_Fill"));

    // Held to the dog's mouth, the bowl is emptied and falls; two seconds later there is a dropping.
    Drag(bowl, PartOf(dog, "Mouth"), 2.5f);
    EXPECT_FALSE(bowl->HasFood());
    // The packet that filled the bowl stays out of sight after the meal too.
    EXPECT_FALSE(IsSeen(food));
    Run(2.5f);
    const auto poop = Item<ItemPetPoop>("PetPoop");

    // The brush makes the dog happy once each time it comes onto it.
    const Ref<ItemDraggable> brush = Item("PetBrush");
    // Carry keeps the touch down until Up, so the next checks see the brush while it is still held
    // over the dog.
    Carry(brush, Middle(dog));
    EXPECT_TRUE(brush.Cast<ItemPetStoreTools>()->IsDraggingOverPet());
    EXPECT_EQ(dog->GetPetVisual()->GetPetFaceType(), ItemPetFaceType::Happy);
    EXPECT_TRUE(WasHeard("Item_Sound"));
    Up();
    Run(1);
    EXPECT_FALSE(brush.Cast<ItemPetStoreTools>()->IsDraggingOverPet());

    // The shovel scoops the dropping and tips it into the bin.
    const auto shovel = Item<ItemPetShopShovel>("PetPoopShovel");
    Carry(shovel, PlaceOf(poop) + Vec2(0.6f, 0.1f));
    // An assertion, since the trip to the bin means nothing with an empty shovel. The touch is not
    // lifted between scooping and tipping.
    ASSERT_EQ(shovel->Load(), poop);
    Carry(shovel, Vec2(Find("PoopBin/PoopLinker")->Position()) + Vec2(0.6f, 0.2f));
    Up();
    Run(1);
    EXPECT_FALSE(shovel->Load());
    EXPECT_EQ(HolderOf(poop), "PoopBin/Inside");
    EXPECT_EQ(poop->CurrentState(), ObjectState::InActive);

    // Put to bed it sleeps; then it goes through the carrier's door, which shuts behind it.
    Drag(dog, PartOf(Item("PetBeds", 1), "Cushion"), 1);
    // Also the starting point for a later check: going into the carrier must wake the dog.
    EXPECT_TRUE(dog->GetPetVisual()->IsSleeping());

    Tap(Item("PetCarrier")->Self());
    Run(1);
    ASSERT_TRUE(CarrierDoor()->IsOpen());
    const Ref<ItemPet> traveller = PetOf(ItemPetType::Dog03);
    // Dog03 is brought out 7 units to the left while the door is open. The door is then tapped
    // shut, so that its next opening can only come from the dog's arrival.
    Drag(traveller, Vec2(PlaceOf(Item("PetCarrier"))) + Vec2(-7, 0), 1);
    Tap(Item("PetCarrier")->Self());
    Run(1);
    ASSERT_FALSE(CarrierDoor()->IsOpen());

    const auto inside = Find<PetCarrierSlot>("PetCarrier/Inside");
    Carry(dog, Middle(Item("PetCarrier")));
    Up();
    // One step only: the door must open by itself as soon as the dog is let go, and a longer run
    // could miss the time in which the slot is still entering.
    Step();
    EXPECT_TRUE(CarrierDoor()->IsOpen());
    EXPECT_TRUE(inside->IsEntering());
    // The wait is built on the slot's own constant and follows it if the opening time changes; the
    // extra 0.1 puts the check just after the door has shut.
    Run(PetCarrierSlot::OpeningSeconds + 0.1f);
    EXPECT_FALSE(CarrierDoor()->IsOpen());
    Run(1);
    EXPECT_EQ(HolderOf(dog), "PetCarrier/Inside");
    EXPECT_FALSE(dog->GetPetVisual()->IsSleeping());
    EXPECT_EQ(dog->CurrentState(), ObjectState::InActive);
    EXPECT_TRUE(WasHeard("PetCarrier_Door_Close"));

    // The first packet went into the bowl. A second one is opened and left unused, so that the
    // relaunch has an open packet to keep.
    Tap(Item("PetFood", 1)->Self());
    Run(0.5f);
    const Vec2 away = PlaceOf(Item("PetCarrier")) + Vec2(-9, 0);
    // The carrier is moved with the dog inside, so the restart has to restore both its new place
    // and its passenger.
    Drag(Item("PetCarrier"), away, 1.5f);

    Relaunch();
    EXPECT_VEC_NEAR(PlaceOf(Item("PetCarrier")), away, 0.3f);
    EXPECT_EQ(HolderOf(PetOf(ItemPetType::Dog01)), "PetCarrier/Inside");
    EXPECT_FALSE(CarrierDoor()->IsOpen());
    EXPECT_FALSE(Item<ItemPetFoodBowl>("PetFoodBowlBlue")->HasFood());
    const auto opened = std::ranges::count_if(
        Items("PetFood"), [](const auto& each) { return !each.template Cast<ItemPetFood>()->IsPetFoodWrapped(); });
    // Exactly one: the packet left open is still open, and the one that was poured out has not
    // come back as an open packet.
    EXPECT_EQ(opened, 1);
    // The dropping tipped into the bin must not return with the restart.
    EXPECT_TRUE(Items("PetPoop").empty());
    // No step above touches the cat, so this looks at a pet the test left alone.
    EXPECT_TRUE(PetOf(ItemPetType::Cat01)->GetPetVisual()->IsSleeping());
}

TEST_F(PetStoreTest, TheBagTheBubblesTheWoolBallAndTheCageAnswerTheChild) {
    EnterStore();

    // A tin opens with a sound of its own.
    for (const auto& item : Items("PetFood"))
        if (const auto tin = item.Cast<ItemPetFood>(); tin->FoodSVGIndex() == 3) {
            Tap(tin->Self());
            Run(0.5f);
            EXPECT_FALSE(tin->IsPetFoodWrapped());
            EXPECT_TRUE(WasHeard("PetStore_Tin_Open"));
            // The tin's sound replaces the packet's, it does not come on top of it.
            EXPECT_FALSE(WasHeard("PetStore_Food_Open"));
        }

    // The bag's lid hides what lies in it, and shows it again.
    const auto bag = Item<ItemPetMedicineBag>("PetMedicineBag");
    // Found by its path in the bag, so it is the syringe lying there that is followed through
    // opening and shutting.
    const Ref<ItemDraggable> syringe = Find<ItemDraggable>("PetMedicineBag/Inside/PetSyringe");
    EXPECT_FALSE(bag->IsLitOpen());
    EXPECT_FALSE(IsSeen(syringe));
    Tap(bag->Self());
    Run(1);
    EXPECT_TRUE(bag->IsLitOpen());
    EXPECT_TRUE(IsSeen(syringe));
    EXPECT_TRUE(WasHeard("PetStore_Bag_Open"));
    // The bag has to be open at this point, as the thermometer is dropped into its inside.
    Drag(Item("PetToyThermometer"), Find("PetMedicineBag/Inside"), 1);
    EXPECT_EQ(HolderOf(Item("PetToyThermometer")), "PetMedicineBag/Inside");
    EXPECT_TRUE(WasHeard("Item_Bag_Pack"));
    Tap(bag->Self());
    Run(1);
    EXPECT_FALSE(bag->IsLitOpen());
    EXPECT_FALSE(IsSeen(syringe));

    // A tap switches the bubbles on for good; a long drag blows only while it lasts.
    const auto blower = Item<MallPetStoreBubbleBlower>("BubbleBlower");
    Tap(blower->Self());
    Run(0.5f);
    EXPECT_TRUE(blower->IsPlayingEffect());
    Tap(blower->Self());
    Run(0.5f);
    // The blower must be off again before the drag, or the bubbles seen during the drag could be
    // left over from the tap.
    EXPECT_FALSE(blower->IsPlayingEffect());
    Carry(blower, PlaceOf(blower) + Vec2(2, 3));
    Run(1);
    EXPECT_TRUE(blower->IsPlayingEffect());
    Up();
    Run(0.5f);
    EXPECT_FALSE(blower->IsPlayingEffect());

    // On the floor the wool ball takes a pet and rolls under it until it is taken off.
    const auto ball = Item<ItemPetWoolBall>("WoolBall");
    const Ref<ItemPet> dog = PetOf(ItemPetType::Dog01);
    Drag(dog, PartOf(ball, "Top"), 1.5f);
    // The top hangs under the part that rolls, so the holder reads Roller/Top and not
    // WoolBall/Top.
    ASSERT_EQ(HolderOf(dog), "Roller/Top");
    EXPECT_TRUE(ball->IsPetAttached());
    EXPECT_EQ(ball->CurrentState(), ObjectState::InActive);
    Drag(dog, PlaceOf(ball) + Vec2(-5, -1), 1);
    EXPECT_FALSE(ball->IsPetAttached());
    // Compared exactly with 0: the roller has to be put back to its rest position once the pet is
    // off, not left where the rolling had brought it.
    EXPECT_EQ(Find("WoolBall/Roller")->LocalPosition().x, 0);
    EXPECT_EQ(ball->CurrentState(), ObjectState::Active);

    // The cage's door keeps the hamster in until it is opened.
    const Ref<ItemPet> hamster = PetOf(ItemPetType::Hamster01);
    const auto door = Find<PetShopSmallDoorAnimation>("Cage/Door");
    // The hamster's state stands for being shut in; the drag is tried only after the door is open.
    EXPECT_EQ(hamster->CurrentState(), ObjectState::InActive);
    Tap(Find("Cage/Door/ShutTouch"));
    Run(1);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(WasHeard("PetCarrier_Door_Open"));
    Drag(hamster, Vec2(Find("Cage")->Position()) + Vec2(0, -4), 1);
    EXPECT_EQ(HolderOf(hamster), "SceneRoot");
}

TEST_F(PetStoreTest, ADryerInAnAwakeHandKeepsBlowingAndStopsForGoodWhenItIsWrapped) {
    EnterStore();
    const auto dryer = Item<MallPetStoreHairDryer>("PetHairDryer");
    const auto child = Item<Animal>("HumanChild04");
    Drag(dryer, child->RightHandArea()->Self(), 1);
    ASSERT_EQ(dryer->Holder(), child->RightHandArea()) << HolderOf(dryer);
    // Being put into the hand is enough to start it; the dryer is never tapped.
    EXPECT_TRUE(dryer->IsOn());
    EXPECT_TRUE(WasHeard("Item_HairDryer"));

    dryer->EffectManager()->WrapItem(WrapEffectType{}, false, 0, true);
    Run(1);
    EXPECT_FALSE(dryer->IsOn());
    // Two more seconds catch a dryer that goes off when wrapped but starts again later, since
    // nothing here takes it out of the hand.
    Run(2);
    EXPECT_FALSE(dryer->IsOn());
}

} // namespace
