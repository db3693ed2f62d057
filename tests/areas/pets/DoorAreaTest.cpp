/*
 * Builds two cupboards from plain props, one open and one shut at the start, and checks how a
 * door's state decides what its contents may do. A tap on a Knob is passed to the OnTouch of
 * Inside, which drives the Door animation. The contents go through three states: Active behind an
 * open door, InActive but visible in a cupboard that starts shut, and InActiveAndHiding once a
 * door has closed on them.
 */
#include "areas/pets/shell/ActionAreaWithDoor.h"
#include "support/LocationTest.h"

namespace {

class DoorAreaTest : public LocationTest {
protected:
    void EnterRoom() {
        // The cupboards differ only in place and in isOpen, so a difference in behaviour comes
        // from the door. The apple starts inside the shut one, and the book is free to be dragged.
        EnterInline(R"(
from: location
props:
  Open:
    from: prop
    at: [-6, -9]
    children:
      Door: {from: flip-book-once, picture: cafe-egg-road#recycle-open-1, order: 5}
      Inside:
        ActionAreaWithDoor: {doorAnimator: ../Door, isOpen: true, acceptedItemSizes: [ItemSmall, ItemBig]}
        BoxCollider: {rect: [-2.5, 0, 2.5, 4]}
      Knob: {from: touch-box, rect: [2.5, 4, 4.5, 6], on: {OnTouch: Inside.OnTouch}}
  Shut:
    from: prop
    at: [6, -9]
    children:
      Door: {from: flip-book-once, picture: cafe-egg-road#recycle-open-1, order: 5}
      Inside:
        ActionAreaWithDoor: {doorAnimator: ../Door, isOpen: false, acceptedItemSizes: [ItemSmall, ItemBig]}
        BoxCollider: {rect: [-2.5, 0, 2.5, 4]}
      Knob: {from: touch-box, rect: [2.5, 4, 4.5, 6], on: {OnTouch: Inside.OnTouch}}
start:
  - {book: Books02, at: [0, -9]}
  - {food: Apple, on: Shut/Inside}
)");
    }
    static Ref<ActionAreaWithDoor> Door(std::string_view cupboard) {
        return Find<ActionAreaWithDoor>(std::string(cupboard) + "/Inside");
    }
};

TEST_F(DoorAreaTest, AnOpenDoorTakesThingsAndClosingHidesThemWhenItHasShut) {
    EnterRoom();
    // Shut from the start, what it holds is there to see but not to take.
    EXPECT_EQ(Item("Apple")->CurrentState(), ObjectState::InActive);
    EXPECT_TRUE(Item("Apple")->Self()->IsActiveInScene());

    Drag(Item("ItemBook"), Find("Open/Inside"));
    ASSERT_EQ(HolderOf(Item("ItemBook")), "Open/Inside");
    Tap(Find("Open/Knob"));
    EXPECT_TRUE(WasHeard("General_Cupboard_Close"));
    EXPECT_FALSE(Door("Open")->IsOpen());
    // IsOpen turns false at the tap, but the book must not vanish while the door is still
    // swinging, so hiding waits for the end of the animation.
    EXPECT_NE(Item("ItemBook")->CurrentState(), ObjectState::InActiveAndHiding);
    // A tap while the door moves is ignored.
    Tap(Find("Open/Knob"));
    EXPECT_FALSE(Door("Open")->IsOpen());
    Run(1);
    EXPECT_EQ(Item("ItemBook")->CurrentState(), ObjectState::InActiveAndHiding);

    Tap(Find("Open/Knob"));
    EXPECT_TRUE(WasHeard("General_Cupboard_Open"));
    // Opening works the other way round: the contents are active at once, before the door has
    // finished moving.
    EXPECT_EQ(Item("ItemBook")->CurrentState(), ObjectState::Active);

    // Every visit starts with the doors as they were built.
    Tap(Find("Open/Knob"));
    Tap(Find("Shut/Knob"));
    Run(1);
    Relaunch();
    EXPECT_TRUE(Door("Open")->IsOpen());
    // This door was tapped before the restart, so a saved door state would show up here as open.
    EXPECT_FALSE(Door("Shut")->IsOpen());
    EXPECT_EQ(Item("ItemBook")->CurrentState(), ObjectState::Active);
}

} // namespace
