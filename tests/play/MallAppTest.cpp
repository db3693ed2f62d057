// The Mall app: its title leads to the shopping mall, the hub's portal opens it, and what a character carries there
// is still in her hand in the sibling apps.
#include "app/Driver.h"
#include "app/Look.h"
#include "areas/mall/shops/ItemPlucheToy.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDock.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereMusicPlayer.h"
#include "shell/starter/QZStarter.h"
#include "support/EngineTest.h"

namespace {

// Runs the whole app through a Driver, where the other play tests work inside one location, so
// that start screen, loading and saving all take part. Start ends any running game and launches a
// new one on the same data folder, which is how one app's world reaches the next. After a start or
// a change of scene, a test waits with ArrivesIn before it touches anything. Tap waits until its
// target can be reached, and Quit comes before the next app is started.
class MallAppTest : public testing::Test {
protected:
    void Start(std::string location, const std::function<void()>& prepare = {}) {
        game.reset();
        options.dataDirectory = folder.Path();
        options.location = std::move(location);
        game.emplace(options, [&] {
            errors.Attach();
            Device::Profile().reachability = Reachability::None;
            // The caller's setup runs last, after the error watch is attached and the network is
            // reported as unreachable, so it can still change the device.
            if (prepare) prepare();
        });
    }

    testing::AssertionResult ArrivesIn(std::string_view scene) {
        // Waits at most 150 times 0.1, or 15 seconds. The scene's name is not enough, since the
        // loader or the starter may still be there when it already matches.
        for (int tenths = 0; tenths < 150; ++tenths) {
            if (Scenes::Active()->Name() == scene && !OddmereLoader::IsLoading() && !QZStarter::IsPresent())
                return testing::AssertionSuccess();
            game->Wait(0.1);
        }
        return testing::AssertionFailure() << "still in " << Scenes::Active()->Name();
    }

    /// As soon as a finger can reach it and it has settled.
    void Tap(std::string_view path) {
        std::optional<Vec2> pixel;
        for (int tenths = 0; tenths < 150 && !pixel; ++tenths) {
            if (const Ref<Object> object = Object::Find(path)) pixel = TouchPixelOf(*object);
            if (!pixel) game->Wait(0.1);
        }
        ASSERT_TRUE(pixel) << path;
        game->Wait(1);
        // The object may have moved during the second of waiting, so its pixel is read again. If
        // it is gone or cannot be reached now, the earlier pixel is used.
        if (const Ref<Object> object = Object::Find(path)) pixel = TouchPixelOf(*object).value_or(*pixel);
        game->Down(0, *pixel);
        game->Up(0);
    }

    static Ref<Animal> Character(AnimalType type) {
        for (const Ref<Animal>& animal : Object::FindAll<Animal>())
            if (animal->GetAnimalVisual()->GetAnimalType() == type) return animal;
        return nullptr;
    }

    static std::string Tune() { return OddmereMusicPlayer::Instance()->CurrentSoundName(); }

    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    // Declared last and therefore destroyed first, while the folder, the error watch and the
    // options still exist.
    std::optional<Driver> game;
};

TEST_F(MallAppTest, ThePlayButtonAndTheHubsPortalOpenTheShoppingMallWithItsTune) {
    Start({}, [] { Device::SetAppName("mall"); });
    ASSERT_TRUE(ArrivesIn("start"));
    Tap("PlayButton");
    ASSERT_TRUE(ArrivesIn("ShoppingMall"));
    EXPECT_EQ(Tune(), "BGM_ShoppingMall");

    Tap("SharedStreetButton");
    // The overlay button wants two presses, the second one confirming the first.
    Tap("SharedStreetButton");
    ASSERT_TRUE(ArrivesIn("SharedStreet"));
    // The map glides over to the Mall's places.
    const Vec2 from(640, 30);
    game->Down(0, from);
    // Five steps of 20 pixels take the finger from 640 to 540. The map is dragged in small moves
    // so that it follows as it would a real finger.
    for (int i = 1; i <= 5; ++i) game->Move(0, from + Vec2(-20.f * float(i), 0));
    game->Up(0);
    game->Wait(1);
    Tap("ShoppingMall/Portal");
    ASSERT_TRUE(ArrivesIn("ShoppingMall"));
}

TEST_F(MallAppTest, WhatACharacterCarriesOutOfTheMallIsInHerHandInTheStreetAndPetsApps) {
    // The sibling apps have been played before, so their worlds are in the file.
    for (const std::string location : {"Street1", "EnchantedCafe"}) {
        Start(location);
        ASSERT_TRUE(ArrivesIn(location));
        game->Quit();
    }
    Start("ShoppingMall");
    ASSERT_TRUE(ArrivesIn("ShoppingMall"));
    const Ref<Animal> elephant = Character(AnimalType::Elephant);
    ASSERT_TRUE(elephant);
    Ref<ItemPlucheToy> frog;
    for (const Ref<ItemPlucheToy>& toy : Object::FindAll<ItemPlucheToy>())
        if (toy->Kind() == PlucheToyType::Frog) frog = toy;
    ASSERT_TRUE(frog);
    const std::string id = frog->UniqueDataID();
    // The frog has to leave its present holder before the hand takes it. It is handed over
    // directly, without a drag across the screen.
    frog->Holder()->InterruptAction(frog);
    ASSERT_TRUE(elephant->RightHandArea()->TriggerAction(frog, false));
    game->Wait(1);
    game->Quit();

    for (const std::string location : {"Street1", "EnchantedCafe"}) {
        SCOPED_TRACE(location);
        Start(location);
        ASSERT_TRUE(ArrivesIn(location));
        const Ref<Animal> visitor = Character(AnimalType::Elephant);
        ASSERT_TRUE(visitor);
        // In a sibling app the elephant must stand in the dock, not somewhere among the location's
        // own things.
        EXPECT_TRUE(visitor->GetInParents<AnimalDock>());
        const auto carried = visitor->RightHandArea()->FirstItem().As<ItemPlucheToy>();
        ASSERT_TRUE(carried);
        // The same id shows that this is the very toy from the mall and not a new one of the same
        // kind.
        EXPECT_EQ(carried->UniqueDataID(), id);
        EXPECT_EQ(carried->Kind(), PlucheToyType::Frog);
        game->Quit();
    }
}

} // namespace
