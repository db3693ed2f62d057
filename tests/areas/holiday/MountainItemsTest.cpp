/*
 * Tests skis, ski starts, scarf, puck and snowman slots on one slope that the fixture enters for
 * each test. The slope has two starts, set up alike and leading to the same landing, except that
 * one is told not to send anything down. Two themes run through the tests: a record that does not
 * fit an item must leave its special state alone, and a stain must not pass for a real item.
 */
#include "areas/holiday/mountain/HolidayMountainSkiReadyArea.h"
#include "areas/holiday/mountain/IceHockeyStickCheckArea.h"
#include "areas/holiday/mountain/ItemHolidayMountainIceHockey.h"
#include "areas/holiday/mountain/ItemHolidayMountainRectangleSki.h"
#include "areas/holiday/mountain/ItemHolidayMountainSnowManScarf.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

// The run on its own, with a start that never sends anything down, and a ski whose saved picture is past the list.
constexpr const char* Slope = R"(
from: location
span: 60
props:
  Top:
    from: prop
    at: [10, -6]
    children:
      Start:
        from: zone
        rect: [-3, 0, 3, 3]
        acceptedItemSizes: [ItemSmall, ItemBig, ItemHuge, Animal]
        HolidayMountainSkiReadyArea: {targetArea: ../../Bottom/Landing, animationClip: {length: 1, tracks: []}}
  Closed:
    from: prop
    at: [20, -6]
    children:
      Start:
        from: zone
        rect: [-3, 0, 3, 3]
        acceptedItemSizes: [ItemSmall, ItemBig, ItemHuge, Animal]
        HolidayMountainSkiReadyArea: {targetArea: ../../Bottom/Landing, isOverwritePlayFunction: true, animationClip: {length: 1, tracks: []}}
  Bottom:
    from: prop
    at: [-10, -9]
    children:
      Landing: {from: zone, rect: [-4, 0, 4, 3], acceptedItemSizes: [ItemSmall, ItemBig, ItemHuge, Animal]}
start:
  - {item: Mountain/RectangleSki, at: [0, -10], SVGIndex: 1}
  - {item: Mountain/CircleSki, at: [-4, -10], SVGIndex: 2}
  - {item: Mountain/IceHockey, at: [4, -10]}
  - {item: Mountain/SnowManScarf, at: [-16, -10]}
  - {item: Mountain/SnowManHead, at: [-20, -10]}
  - {item: Mountain/SnowBall, on: Top/Start, x: 1}
  - {animal: Cow, at: [-12, -10]}
)";

class MountainItemsTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // Has to be announced before the scene is entered, because the error is raised while
        // CircleSki loads with SVGIndex 2.
        ExpectError("Can not find SVGAsset at 2");
        EnterInline(Slope, "Mountain");
    }

    // Makes a stain that falls from 2 units above the area to its position and gives it a second
    // to arrive. If something holds it by then, the action running on it is interrupted, so that
    // the tests get a stain at rest. The holder can be null.
    Ref<ItemBlot> Blot(Ref<ActionArea> on) {
        const Vec2 at = on->Self()->Position();
        const auto blot = ItemBlotPoolManager::Instance().CreateBlot(at + Vec2(0, 2), at, Color::White());
        Run(1);
        if (blot->Holder()) blot->Holder()->InterruptAction(blot);
        return blot;
    }
};

TEST_F(MountainItemsTest, ASavedPictureOutsideTheListKeepsTheSkiAsItWasAndAnotherClassesRecordOnlyItsPlace) {
    const auto circle = Item<ItemHolidayMountainRectangleSki>("CircleSki");
    const auto visual = circle->Self()->FindChild("Visual")->Get<VectorSprite>();
    // Index 2 was refused, so the ski still has the picture with index 0.
    EXPECT_EQ(visual->GetPicture(), Picture::Find("mountain-items#CircleSki-0"));

    // The puck's record moves the ski and leaves its picture alone.
    const auto ski = Item<ItemHolidayMountainRectangleSki>("RectangleSki");
    const auto puck = Item("IceHockey");
    // This record is of another class than the ski or the scarf. Both can use only the common part
    // of it, the place; the ski keeps picture 1, which it got from its start entry.
    const auto record = puck->GetSaveDataChecked();
    ski->ApplySaveDataChecked(record);
    EXPECT_VEC_NEAR(PlaceOf(ski), PlaceOf(puck), 0.01f);
    EXPECT_EQ(ski->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture(),
              Picture::Find("mountain-items#RectangleSki-1"));
    const auto scarf = Item<ItemHolidayMountainSnowManScarf>("SnowManScarf");
    // The scarf is put on first, so that a record which wrongly reset it would show.
    scarf->SwitchState(true);
    scarf->ApplySaveDataChecked(record);
    EXPECT_TRUE(scarf->IsWeared());
}

// A run needs a rider in the seat and a start that sends riders down. The closed start has
// everything but the second.
TEST_F(MountainItemsTest, ASeatedRiderStartsARunOnlyWhereTheStartSendsOne) {
    // What was on the start before the scene was up did not go down.
    EXPECT_EQ(HolderOf(Item("SnowBall")), "Top/Start");
    const auto open = Find<HolidayMountainSkiReadyArea>("Top/Start");
    const auto closed = Find<HolidayMountainSkiReadyArea>("Closed/Start");
    const auto ski = Item<ItemHolidayMountainRectangleSki>("RectangleSki");
    Drag(ski, Find("Closed/Start"));
    ASSERT_EQ(HolderOf(ski), "Closed/Start");
    Drag(Item("Cow"), PartOf(ski, "Seat"));
    ASSERT_EQ(HolderOf(Item("Cow")), "RectangleSki/Seat");
    // The cow is seated and the ski is on the start, yet no run begins, because this start has
    // isOverwritePlayFunction set.
    EXPECT_EQ(closed->RunsUnderWay(), 0);

    // The cow stays seated while the ski is dragged over. The run's clip lasts 1 second, so 0.6
    // seconds after the drop it is still counted; two more seconds take it to the landing and the
    // count back to 0.
    Drag(ski, Find("Top/Start"), 0.6f);
    EXPECT_EQ(open->RunsUnderWay(), 1);
    Run(2);
    EXPECT_EQ(HolderOf(ski), "Bottom/Landing");
    EXPECT_EQ(open->RunsUnderWay(), 0);
}

TEST_F(MountainItemsTest, AStainInTheSnowmansSlotsOrOverAPuckIsNoScarfNoseOrStick) {
    const auto head = Item("SnowManHead");
    const auto nose = Find<ActionArea>("SnowManHead/Nose");
    const auto blot = Blot(nose);
    // The slot is asked directly, so the refusal does not depend on how a drag would end.
    EXPECT_FALSE(nose->CanItemTriggerArea(blot, false));

    // A check area hovered by a stain pushes nothing.
    const auto check = Find<IceHockeyStickCheckArea>("IceHockey/CheckArea");
    const Vec2 before = PlaceOf(Item("IceHockey"));
    // The hover is reported by hand, with no drag. The place is compared a second later, so that a
    // delayed push would be noticed too.
    check->OnItemHovering(blot);
    Run(1);
    EXPECT_VEC_NEAR(PlaceOf(Item("IceHockey")), before, 0.01f);
    EXPECT_EQ(HolderOf(head), "SceneRoot");
}

} // namespace
