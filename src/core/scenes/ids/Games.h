#pragma once

#include "engine/data/Enum.h"

/// The apps of the family. A location id is a game plus a scene; an item id adds an item number below 100.
NAMED_ENUM(Games, Shared = 0, Street = 10000, Mall = 20000, Holiday = 30000, Pets = 40000);

NAMED_ENUM(StreetScenes, Start = 0, House1 = 100, House2 = 200, Restaurant = 300, Supermarket = 400, Postoffice = 500,
           Park = 600, Street1 = 700, PoliceStation = 800, School = 900, ChineseNewYear = 1000, Dummy = 9900);
NAMED_ENUM(MallScenes, Start = 0, ShoppingMall = 100, ClothesStore = 200, ToyStore = 300, HairSalon = 400,
           PetStore = 500, Cinema = 600, Arcade = 700, PlayGround = 800, Dummy = 9900);
NAMED_ENUM(HolidayScenes, Start = 0, Ship = 100, Spa = 200, SwimmingPool = 300, Forest = 400, Beach = 500,
           DeepSea = 600, Mountain = 700, Desert = 800, Atlantis = 900, Dummy = 9900);
NAMED_ENUM(PetsScenes, Start = 0, AmusementPark = 100, PetResort = 200, FirstAidCenter = 300, EnchantedCafe = 400,
           FairytaleRide = 500, Dummy = 9900);
/// The kinds that all apps share. Each value is a whole item id.
NAMED_ENUM(SharedType, Animal = 100, ItemCloth = 200, ItemFood = 300, ItemGlasses = 400, ItemBook = 500, ItemHat = 600,
           ItemFlower = 700, ItemBlot = 800, ItemCannonBall = 900);

NAMED_ENUM(OddmereSeason, Normal, Halloween, ChineseNew);

/// The store that a build is for.
NAMED_ENUM(PlatformType, IOS, GOOGLE, AMAZON, HUAWEI, Oppo);

inline constexpr int IdsPerGame = 10000;
inline constexpr int IdsPerScene = 100;
/// The location id under which the character dock is saved.
inline constexpr int DockLocationId = 0;

constexpr int LocationIdOf(StreetScenes scene) {
    return int(Games::Street) + int(scene);
}
constexpr int LocationIdOf(MallScenes scene) {
    return int(Games::Mall) + int(scene);
}
constexpr int LocationIdOf(HolidayScenes scene) {
    return int(Games::Holiday) + int(scene);
}
constexpr int LocationIdOf(PetsScenes scene) {
    return int(Games::Pets) + int(scene);
}

/// `ItemIdOf(StreetScenes::House1, House1Items::Book)`
template <class SceneEnum, NamedEnum ItemEnum> constexpr int ItemIdOf(SceneEnum scene, ItemEnum item) {
    return LocationIdOf(scene) + int(item);
}
