// Down from the beach to the deep sea, up again in the submarine or by the back button, and the sea as it was left.

#include "app/Look.h"
#include "content/characters/Animal.h"
#include "content/props/daynight/DayNightController.h"
#include "content/props/helpers/DoorMechanism.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "support/LocationTest.h"

namespace {

// Plays trips between the beach and the deep sea through the real doors, then checks that changes
// made in the sea survive a relaunch. Both helpers end by waiting for the load and running another
// second and a half, so a test can look at the new scene as soon as they return. Doors are looked
// up by where they lead, so the same call finds a different door in each scene.
class DeepSeaTest : public LocationTest {
protected:
    // Throws when no door leads there, so callers use the result without a null check.
    static Ref<SceneDoorBase> DoorTo(const std::string& location) {
        for (const auto& door : Object::FindAll<SceneDoorBase>())
            if (door->DoorTargetSceneID() == LocationTypeHelper::FindLocationId(location)) return door;
        throw std::runtime_error("no door to " + location);
    }

    /// Opens the door if it is shut, and drops the character in its doorway.
    void Through(const std::string& location, std::string_view who) {
        const Ref<SceneDoorBase> door = DoorTo(location);
        if (!door->IsOpen()) Tap(door->Self()->FindChild("ShutLeaf"));
        Run(1);
        Drag(Item(who), Vec2(door->Self()->Position()) + Vec2(0, 1), 1);
        WaitForLoad();
        Run(1.5f);
    }

    /// Two presses, as a child confirms a button.
    void PressBack() {
        Run(2.5f);
        const auto pixel = TouchPixelOf(*Object::Find("BackButton"));
        // A failed ASSERT leaves only this helper, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(pixel);
        for (int press = 0; press < 2; ++press) {
            // The touch is fed with y measured from the opposite edge of the screen: at a height
            // of 1000, a pixel at y 300 goes in as 700.
            Input::FeedTouchDown(0, {pixel->x, float(Screen::Height()) - pixel->y});
            Step();
            Up();
        }
        WaitForLoad();
        Run(1.5f);
    }
};

TEST_F(DeepSeaTest, ACharacterDivesFromTheBeachAndComesUpInTheSubmarineWithAShell) {
    Enter("Beach", {"DeepSea"});
    ASSERT_NO_FATAL_FAILURE(Through("DeepSea", "Cow"));
    ASSERT_EQ(Scenes::Active()->Name(), "DeepSea");
    EXPECT_EQ(HolderOf(Item("Cow")), "SceneRoot");
    // By now the active scene is the sea, so this is the door that leads back up; the cow must
    // stand less than 6 units to either side of it.
    EXPECT_LT(std::abs(PlaceOf(Item("Cow")).x - DoorTo("Beach")->Self()->Position().x), 6.f)
        << "who comes down arrives at the submarine";

    Drag(Item("DeepSeaConch_02"), Item<Animal>("Cow")->RightHandArea()->Self());
    ASSERT_NO_FATAL_FAILURE(Through("Beach", "Cow"));
    ASSERT_EQ(Scenes::Active()->Name(), "Beach");
    EXPECT_EQ(Item("DeepSeaConch_02")->Parent(), Item("Cow"));

    // Down once more without anybody, and the back button leads up to the beach and nowhere else.
    if (!DoorTo("DeepSea")->IsOpen()) Tap(DoorTo("DeepSea")->Self()->FindChild("ShutLeaf"));
    Run(1);
    Tap(DoorTo("DeepSea")->Self()->FindChild("Entrance"));
    WaitForLoad();
    ASSERT_EQ(Scenes::Active()->Name(), "DeepSea");
    ASSERT_NO_FATAL_FAILURE(PressBack());
    EXPECT_EQ(Scenes::Active()->Name(), "Beach");
}

TEST_F(DeepSeaTest, TheSeaIsFoundAsItWasLeftAtNight) {
    Enter("DeepSea");
    const auto clam = Find<DoorMechanism>("Clam/Lid");
    EXPECT_NE(On("Clam/Pearl")->CurrentState(), ObjectState::Active) << "a shut clam hides its pearl";
    Tap(clam->Self());
    Run(1);
    const auto pearl = On("Clam/Pearl");
    ASSERT_EQ(pearl->CurrentState(), ObjectState::Active);
    EXPECT_TRUE(WasHeard("DeepSea_Clam_Open"));
    Drag(pearl, Find("Reef/Top"));
    Drag(Item("DeepSeaRudder"), Item<Animal>("Raccoon")->RightHandArea()->Self());
    const auto treasure = On("Chest/Inside");
    // The id is kept as text because it has to pick out this same treasure among the items present
    // after the relaunch.
    const std::string id = treasure->UniqueDataID();
    Drag(treasure, Find("Wreck/Deck"));
    Down(Find("Sun")->Position());
    Up();
    Run(3);

    Relaunch();
    EXPECT_EQ(HolderOf(Item("Beach_Pearls_01")), "Reef/Top");
    const auto items = Items();
    const auto found = std::ranges::find(items, id, [](const auto& item) { return item->UniqueDataID(); });
    // Must stop the test here, since the next check dereferences the iterator.
    ASSERT_NE(found, items.end());
    EXPECT_EQ(HolderOf(*found), "Wreck/Deck");
    EXPECT_EQ(Item("DeepSeaRudder")->Parent(), Item("Raccoon"));
    EXPECT_EQ(Manager()->GetDayNightController()->GetTimeState(), TimeState::Night);
    EXPECT_TRUE(Find("NightWater")->IsActiveInScene());
}

} // namespace
