// The four apps as one world: each title leads to its main scene, the hub to every location, every door to where it
// says and back, and what a character carries out of one app is in her hands in the others.
#include "app/Driver.h"
#include "app/Look.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "content/characters/Animal.h"
#include "content/characters/SecretAnimalHolder.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/props/portals/ScenePortal.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/hub/ComingSoonSign.h"
#include "shell/game/hub/SharedStreetPortal.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"
#include "shell/starter/QZStarter.h"
#include "support/EngineTest.h"
#include "support/LocationTest.h"
#include "support/Locations.h"

namespace {

std::vector<Games> BuiltAreas() {
    std::vector<Games> areas;
    for (const Games area : AppFamily::Areas())
        if (AppFamily::IsInBuild(area)) areas.push_back(area);
    return areas;
}

/// Whole runs of the apps, one after the other, on one data directory.
class FamilyAppsTest : public testing::Test {
protected:
    void Start(Games area, std::string location = {}) {
        game.reset();
        options.dataDirectory = folder.Path();
        options.area = AppFamily::AppName(area);
        options.location = std::move(location);
        game.emplace(options, [&] {
            errors.Attach();
            Device::Profile().reachability = Reachability::None;
        });
    }

    testing::AssertionResult ArrivesIn(std::string_view scene) {
        for (int tenths = 0; tenths < 150; ++tenths) {
            if (Scenes::Active()->Name() == scene && !OddmereLoader::IsLoading() && !QZStarter::IsPresent())
                return testing::AssertionSuccess();
            game->Wait(0.1);
        }
        return testing::AssertionFailure() << "still in " << Scenes::Active()->Name() << ", not in " << scene;
    }

    /// As soon as a finger can reach it and it has settled.
    void Tap(Ref<Object> object) {
        std::optional<Vec2> pixel;
        for (int tenths = 0; tenths < 150 && !pixel; ++tenths) {
            pixel = TouchPixelOf(*object);
            if (!pixel) game->Wait(0.1);
        }
        ASSERT_TRUE(pixel) << object->Path();
        game->Wait(1);
        pixel = TouchPixelOf(*object).value_or(*pixel);
        game->Down(0, *pixel);
        game->Up(0);
    }

    void Tap(std::string_view path) {
        Ref<Object> object;
        for (int tenths = 0; tenths < 150 && !object; ++tenths) {
            object = Object::Find(path);
            if (!object) game->Wait(0.1);
        }
        ASSERT_TRUE(object) << path;
        Tap(object);
    }

    /// The map's buttons ask for a second tap.
    void TapTwice(std::string_view path) {
        Tap(path);
        Tap(path);
    }

    /// The first few times, the map shows the family round before it takes a touch, and counts that.
    void OpenHub() {
        const int shown = OddmerePlayerPrefsHelper::Instance().lookPetsShareMapTimes;
        ASSERT_NO_FATAL_FAILURE(TapTwice("SharedStreetButton"));
        ASSERT_TRUE(ArrivesIn("SharedStreet"));
        if (OddmerePlayerPrefsHelper::Instance().lookPetsShareMapTimes != shown) game->Wait(3.2);
    }

    /// Puts the map over the island of a location, as a swipe would, once the map has shown itself round, and taps
    /// the location's portal there.
    void TapPortal(Ref<SharedStreetPortal> portal) {
        ASSERT_TRUE(portal);
        const float x = portal->Self()->Parent()->Parent()->Position().x;
        const Ref<Object> rig = Object::Find("Rig");
        rig->SetPosition(Vec3(x, rig->Position().y, rig->Position().z));
        game->Wait(0.3);
        ASSERT_NEAR(rig->Position().x, x, 0.01f);
        ASSERT_NO_FATAL_FAILURE(Tap(portal->Self()));
    }

    static std::vector<Ref<SharedStreetPortal>> Portals() {
        return Object::FindAll<SharedStreetPortal>(Inactive::Include);
    }

    static Ref<SharedStreetPortal> PortalTo(std::string_view location) {
        for (const Ref<SharedStreetPortal>& portal : Portals())
            if (ItemTypeHelper::GetSceneName(portal->Info().sceneId) == location) return portal;
        return nullptr;
    }

    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    std::optional<Driver> game;
};

TEST_F(FamilyAppsTest, EachTitleLeadsToItsMainSceneAndItsHubToEveryLocationOfTheFamily) {
    const std::vector<Games> areas = BuiltAreas();
    ASSERT_EQ(areas.size(), 4u);
    for (const Games area : areas) {
        SCOPED_TRACE(AppFamily::AppName(area));
        Start(area);
        const std::string main = ItemTypeHelper::GetSceneName(OddmereGameName::MainSceneID());
        ASSERT_TRUE(ArrivesIn("start"));
        ASSERT_NO_FATAL_FAILURE(Tap("PlayButton"));
        ASSERT_TRUE(ArrivesIn(main));
        ASSERT_NO_FATAL_FAILURE(OpenHub());

        // The map shows every location of the family that is built, and leaves none of them behind a barrier.
        std::vector<std::string> onTheMap;
        for (const Ref<SharedStreetPortal>& portal : Portals()) {
            const std::string location = ItemTypeHelper::GetSceneName(portal->Info().sceneId);
            onTheMap.push_back(location);
            // A place that is still being built waits behind its barrier.
            EXPECT_EQ(portal->Self()->IsActiveInScene(), AppFamily::HasLocation(portal->Info().sceneId)) << location;
        }
        for (const Games each : areas)
            for (const int id : AppFamily::Locations(each))
                EXPECT_TRUE(Contains(onTheMap, ItemTypeHelper::GetSceneName(id))) << "no way to " << id;
        EXPECT_TRUE(Object::FindAll<ComingSoonSign>().empty()) << "an area of the map is still coming";

        // This app's own locations open at once; and the map button leads back.
        for (const int id : AppFamily::Locations(area)) {
            const std::string location = ItemTypeHelper::GetSceneName(id);
            SCOPED_TRACE(location);
            ASSERT_NO_FATAL_FAILURE(TapPortal(PortalTo(location)));
            ASSERT_TRUE(ArrivesIn(location));
            // The back button leads out to another of this app's places: the main scene, or the beach from the deep.
            if (location != main) {
                ASSERT_NO_FATAL_FAILURE(TapTwice("BackButton"));
                for (int tenths = 0;
                     tenths < 150 && (OddmereLoader::IsLoading() || Scenes::Active()->Name() == location); ++tenths)
                    game->Wait(0.1);
                const auto out = LocationTypeHelper::FindLocationId(Scenes::Active()->Name());
                ASSERT_TRUE(out) << Scenes::Active()->Name();
                EXPECT_EQ(ItemTypeHelper::GetGame(*out), area);
            }
            ASSERT_NO_FATAL_FAILURE(OpenHub());
        }

        // Another app's location hands over to that app, which opens there.
        for (const Games other : areas) {
            if (other == area) continue;
            const std::vector<int> theirs = AppFamily::Locations(other);
            // Each app opens a different one of them.
            const auto index = std::size_t(std::ranges::find(areas, area) - areas.begin());
            const std::string location = ItemTypeHelper::GetSceneName(theirs.at(index % theirs.size()));
            SCOPED_TRACE(location);
            if (Scenes::Active()->Name() != "SharedStreet") {
                Start(area, main);
                ASSERT_TRUE(ArrivesIn(main));
                ASSERT_NO_FATAL_FAILURE(OpenHub());
            }
            ASSERT_NO_FATAL_FAILURE(TapPortal(PortalTo(location)));
            for (int tenths = 0; tenths < 100 && !game->HasQuit(); ++tenths) game->Wait(0.1);
            ASSERT_TRUE(game->HasQuit());
            ASSERT_FALSE(Device::StartedSiblings().empty());
            EXPECT_EQ(Device::StartedSiblings().back(), (SiblingLaunch{AppFamily::AppName(other), location}));
            Start(other, location);
            ASSERT_TRUE(ArrivesIn(location));
        }
    }
}

template <class T> Ref<T> WithId(const std::string& id) {
    for (const Ref<T>& each : Object::FindAll<T>())
        if (each->UniqueDataID() == id) return each;
    return nullptr;
}

TEST_F(FamilyAppsTest, WhatACharacterCarriesOutOfEachAppIsInHerHandsInEveryOther) {
    // The pets' app first, where the pet comes from; it then goes from hand to hand round the family.
    std::vector<Games> areas = BuiltAreas();
    std::ranges::stable_partition(areas, [](Games area) { return area == Games::Pets; });
    // Every app has been played before, so that its world is in the file.
    std::map<Games, std::string> mains;
    for (const Games area : areas) {
        Start(area);
        mains[area] = ItemTypeHelper::GetSceneName(OddmereGameName::MainSceneID());
        ASSERT_TRUE(ArrivesIn("start"));
        ASSERT_NO_FATAL_FAILURE(Tap("PlayButton"));
        ASSERT_TRUE(ArrivesIn(mains[area]));
        game->Quit();
    }

    std::string petId, lastCarrierId;
    for (const Games from : areas) {
        SCOPED_TRACE("from " + AppFamily::AppName(from));
        Start(from, mains[from]);
        ASSERT_TRUE(ArrivesIn(mains[from]));
        Ref<ItemPet> pet = petId.empty() ? nullptr : WithId<ItemPet>(petId);
        if (!pet)
            for (const Ref<ItemPet>& each : Object::FindAll<ItemPet>())
                if (!each->GetInParents<AnimalDock>()) pet = each;
        ASSERT_TRUE(pet);
        petId = pet->UniqueDataID();
        if (!lastCarrierId.empty()) {
            EXPECT_EQ(pet->GetInParents<Animal>(), WithId<Animal>(lastCarrierId));
        }

        // A character with both hands free comes out onto this place's floor, and takes the pet and a thing of here.
        // One who stands on the floor is best; one seated somewhere stays seated.
        const auto floor = LocalSceneManager::Instance()->FloorArea();
        const auto rank = [&](const Ref<Animal>& each) {
            return each->GetInParents<AnimalDock>() ? 0 : each->Holder() == floor ? 2 : 1;
        };
        Ref<Animal> carrier;
        // A monster hidden in a box or a barrel comes out only when it is knocked.
        for (const Ref<Animal>& each : Object::FindAll<Animal>())
            if (!each->LeftHandArea()->FirstItem() && !each->RightHandArea()->FirstItem() &&
                !each->GetInParents<SecretAnimalHolder>() && (!carrier || rank(each) >= rank(carrier)))
                carrier = each;
        ASSERT_TRUE(carrier);
        if (carrier->GetInParents<AnimalDock>()) {
            carrier->Holder()->InterruptAction(carrier);
            ASSERT_TRUE(LocalSceneManager::Instance()->FloorArea()->TriggerAction(carrier, false));
        }
        pet->Holder()->InterruptAction(pet);
        ASSERT_TRUE(carrier->LeftHandArea()->TriggerAction(pet, false));
        Ref<ItemDraggable> thing;
        for (const Ref<ItemDraggable>& each : Object::FindAll<ItemDraggable>()) {
            if (each.Is<Animal>() || each.Is<ItemPet>() || each->GetInParents<AnimalDock>() || !each->Holder() ||
                !carrier->RightHandArea()->CanItemTriggerArea(each, false))
                continue;
            each->Holder()->InterruptAction(each);
            if (carrier->RightHandArea()->TriggerAction(each, false)) {
                thing = each;
                break;
            }
        }
        ASSERT_TRUE(thing);
        const std::string carrierId = carrier->UniqueDataID(), thingId = thing->UniqueDataID();
        const int thingKind = thing->ItemId();
        game->Wait(1);
        game->Quit();

        for (const Games to : areas) {
            if (to == from) continue;
            SCOPED_TRACE("in " + AppFamily::AppName(to));
            Start(to, mains[to]);
            ASSERT_TRUE(ArrivesIn(mains[to]));
            const Ref<Animal> visitor = WithId<Animal>(carrierId);
            ASSERT_TRUE(visitor);
            EXPECT_TRUE(visitor->GetInParents<AnimalDock>());
            const Ref<ItemDraggable> left = visitor->LeftHandArea()->FirstItem();
            const Ref<ItemDraggable> right = visitor->RightHandArea()->FirstItem();
            ASSERT_TRUE(left && right);
            EXPECT_EQ(left->UniqueDataID(), petId);
            EXPECT_TRUE(left.Is<ItemPet>());
            EXPECT_EQ(right->UniqueDataID(), thingId);
            EXPECT_EQ(right->ItemId(), thingKind);
            game->Quit();
        }
        lastCarrierId = carrierId;
    }
}

class FamilyDoorsTest : public LocationTest {
protected:
    /// A character of this location who is out on its floor, and can walk through a door.
    static Ref<Animal> Walker() {
        for (const Ref<ItemDraggable>& item : Items())
            if (const auto animal = item.As<Animal>(); animal && item->Holder() == Manager()->FloorArea())
                return animal;
        for (const Ref<ItemDraggable>& item : Items())
            if (const auto animal = item.As<Animal>()) return animal;
        return nullptr;
    }

    static std::vector<Ref<ScenePortal>> PortalsTo(int location) {
        std::vector<Ref<ScenePortal>> portals;
        for (const Ref<ScenePortal>& portal : Object::FindAll<ScenePortal>())
            if (portal->TargetSceneID() == location) portals.push_back(portal);
        return portals;
    }

    /// The character of that id wherever it is in this location, also out of sight (as behind a revolving door).
    static Ref<Animal> Arrived(const std::string& id) {
        for (const Ref<ItemBase>& item : Manager()->ActiveItems())
            if (item->UniqueDataID() == id) return item.As<Animal>();
        return nullptr;
    }

    /// Sends the character through, as a door does once it stands in the doorway, and waits for the other side.
    void GoThrough(Ref<ScenePortal> portal, Ref<Animal> walker) {
        const std::string id = walker->UniqueDataID();
        const std::string target = ItemTypeHelper::GetSceneName(portal->TargetSceneID());
        ASSERT_TRUE(portal->SwitchScene(walker, nullptr));
        Run(0.1f);
        WaitForLoad();
        Run(1);
        ASSERT_EQ(Scenes::Active()->Name(), target);
        ASSERT_TRUE(Arrived(id)) << "the character is not in " << target;
    }
};

TEST_F(FamilyDoorsTest, EveryDoorOfEveryLocationLeadsWhereItSaysAndBack) {
    for (const Games area : BuiltAreas()) {
        std::vector<std::string> locations;
        for (const int id : AppFamily::Locations(area)) locations.push_back(ItemTypeHelper::GetSceneName(id));
        SCOPED_TRACE(AppFamily::AppName(area));
        Enter(locations.front(), locations);
        for (const std::string& location : locations) {
            SCOPED_TRACE(location);
            GoTo(location);
            const int here = LocationTypeHelper::FindLocationId(location).value();
            const auto portals = Object::FindAll<ScenePortal>();
            for (std::size_t index = 0; index < portals.size(); ++index) {
                // Each time afresh: the scene was left and entered again since.
                const Ref<ScenePortal> portal = Object::FindAll<ScenePortal>().at(index);
                const int there = portal->TargetSceneID();
                SCOPED_TRACE(portal->Self()->Path());
                ASSERT_TRUE(AppFamily::HasLocation(there)) << "it leads to " << there << ", which is not built";
                EXPECT_EQ(ItemTypeHelper::GetGame(there), area);
                EXPECT_NE(there, here);

                const Ref<Animal> walker = Walker();
                ASSERT_TRUE(walker);
                const std::string id = walker->UniqueDataID();
                ASSERT_NO_FATAL_FAILURE(GoThrough(portal, walker));
                const auto ways = PortalsTo(here);
                ASSERT_FALSE(ways.empty()) << "no way back from " << Scenes::Active()->Name();
                ASSERT_NO_FATAL_FAILURE(GoThrough(ways.front(), Arrived(id)));
                EXPECT_EQ(Scenes::Active()->Name(), location);
            }
        }
    }
}

} // namespace
