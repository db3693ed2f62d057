// The toy store, the hair salon and the clothes store open off the mall's hall: a character walks in and back out.

#include "content/characters/Animal.h"
#include "content/props/portals/SceneDoorBase.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/objects/Scenes.h"
#include "support/LocationTest.h"

namespace {

// Sends a character through a shop door and back by dragging it onto the doorway. GoThroughDoorTo
// finds the door by the scene it leads to, so the same steps serve both directions. The return
// trip starts where the first one ended, so a failed first trip stops the test.
class MallShopDoorsTest : public LocationTest {
protected:
    void GoThroughDoorTo(const std::string& walker, const std::string& location) {
        const auto doors = Object::FindAll<SceneDoorBase>();
        const auto door = std::ranges::find(doors, LocationTypeHelper::FindLocationId(location),
                                            [](const auto& each) { return each->DoorTargetSceneID(); });
        ASSERT_NE(door, doors.end());
        // The walker is set down beside the door first, so that opening it and stepping through
        // are separate moves.
        Drag(Item(walker), Vec2((*door)->Self()->Position()) + Vec2(5, -5));
        // Only a shut door is tapped; one that already stands open is left as it is.
        if (!(*door)->IsOpen()) Tap((*door)->Self()->FindChild("ShutLeaf"));
        Run(1);
        Drag(Item(walker), Vec2((*door)->Self()->Position()) + Vec2(0, 1), 1);
        WaitForLoad();
        Run(1.5f);
        ASSERT_EQ(Scenes::Active()->Name(), location);
        EXPECT_TRUE(Item(walker));
    }
};

TEST_F(MallShopDoorsTest, ACharacterWalksIntoEachNewShopAndBackToTheHall) {
    const std::vector<std::pair<std::string, std::string>> visits{
        {"ToyStore", "Elephant"}, {"HairSalon", "Human06"}, {"ClothesStore", "Human06"}};
    for (const auto& [shop, walker] : visits) {
        SCOPED_TRACE(shop);
        Enter("ShoppingMall", {shop});
        ASSERT_NO_FATAL_FAILURE(GoThroughDoorTo(walker, shop));
        ASSERT_NO_FATAL_FAILURE(GoThroughDoorTo(walker, "ShoppingMall"));
    }
}

} // namespace
