/*
 * Numbers the item kinds of the pet locations, one enum for each location. The enums count
 * separately, so a number means something only together with its location: BigCake is 13 in
 * PetsPetResortItems and 34 in PetsFairytaleRideItems. Spelling and position are both data here,
 * so a new kind goes at the end of its list, and an odd spelling has to stay.
 */
#pragma once

#include "engine/data/Enum.h"

// The item kinds of each location. A name is also its template's, and a value is stored in saves.

NAMED_ENUM(PetsAmusementParkItems, ParkFan, ParkIDCard01, ParkIDCard02, ParkIDCard03, ParkMap, ParkTicket,
           ParkPassport01, ParkPassport02, ParkPassport03, ParkPassport04, ParkPassport05);

// Counts from 1, while the other lists here start at 0, and has gaps: CakeDecoration is 14,
// CookieMold 16 and BlueCupCake 20, so 15 and 17 to 19 name nothing. The digits in a name are not
// its value: HotleRoom10 is 10, but HotleRoom11 comes after Cupcake, which is 22, and so is 23.
NAMED_ENUM(PetsPetResortItems, HotleRoom01 = 1, HotleRoom02, HotleRoom03, HotleRoom04, HotleRoom05, HotleRoom06,
           HotleRoom07, HotleRoom08, HotleRoom09, HotleRoom10, CakeMold, CakePastryBag, BigCake, CakeDecoration,
           CookieMold = 16, BlueCupCake = 20, GreenCupCake, Cupcake, HotleRoom11, HotleRoom12, HotleRoom13, RoomRoof01,
           RoomRoof02, RoomRoof03, RoomRoof04, PetBlueBox, CakeSieve, CakeStirrer, CakeWhish, CakeCandy, PoopBag);

NAMED_ENUM(PetsFirstAidCenterItems, PetCarrier, BoneToy, Bottle, PaperBox, CTFilm, Cup, FishBonesFrame, FishBonesHead,
           FishBonesRib, FishBonesSpine, FishFood, Forfex, Bandage, MedicineChest, Injector, OrganModel, Cerebrum,
           Heart, Lungs, Photograph, Tray, MedicineChestCover, BlueBottle, PinkBottle, DarkBlueBottle, GreenBottle,
           BrownBottle, BandagePatch, BreathingMachine, SoundMachine, SwimRing, WheelChair, CupLisence, Crutch,
           DentalFloss);

NAMED_ENUM(PetsEnchantedCafeItems, HatchableEgg, CafeCup, CafePot, CafeIcecreamCone, CafeIcecreamBall,
           CafeIcecreamAddOnFruit);

NAMED_ENUM(PetsFairytaleRideItems, CrystalBall, MagicBone, MagicPlant01, MagicPlant02, MagicPlant03, MagicPlant04,
           MagicPlant05, MagicPlant06, MagicPotion01, MagicPotion02, MagicPotion03, MagicStone01, MagicStone02,
           MagicStone03, MagicStone04, MagicPillow01, MagicReel, MagicPaper, MagicTellurian, MagicTruncheon,
           MagicPotionStoper01, MagicPotionStoper02, BoxCap01, BoxCap02, BoxCap03, BigGoldenCup, TrainIndicate,
           WoodPile01, WoodPile02, TreasuredSword, GoldCoin, BeerGlass, GiantAxe, TrainLamp, BigCake, BigCakePiece,
           Harp, PirateKnife, PirateTelescope, GoldEgg, SmallGoldenCup);
