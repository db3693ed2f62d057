/*
 * Numbers the item kinds of the nine Holiday locations, one enumeration for each. A value is added
 * to its location's id to form the item id, so it has to stay below 100. Values count up from the
 * first, which means that a new kind belongs at the end: inserting or reordering would shift the
 * ids that follow.
 */
#pragma once

#include "engine/data/Enum.h"

// The item kinds of each location. A name is also its template's, and a value is stored in saves.

NAMED_ENUM(HolidayShipItems, BaggageCar = 1, TrollyCase01, TrollyCase02, TrollyCase03, ShipPaper01, ShipPen, Binoculars,
           ShipCompass, PencilCompass, ShipGlassCup, ShipFlower, ShipPaper02);

// SpaTrolley is 7, and with Spa at 30200 its item id is 30207.
NAMED_ENUM(HolidaySpaItems, SpaBrush = 1, FacialMaskBowl, FacialMaskStick, SpaSponge, SpaCandle, Aromatherapy,
           SpaTrolley);

// The numbers in the names are not the values: SwimmingPoolTowel_01 is 6.
NAMED_ENUM(HolidaySwimmingPoolItems, ShakeCup_01 = 1, ShakeCup_02, ShakeCup_03, SwimmingPoolSunblock,
           SwimmingPoolWaterGun, SwimmingPoolTowel_01, SwimmingPoolTowel_02, SwimmingPoolTowel_03,
           SwimmingPoolFlipFlops, SwimmingPoolKickboard, SwimmingPoolSwimFins);

// Runs from 30401 for Pot to 30406 for Boat.
NAMED_ENUM(HolidayForestItems, Pot = 1, SwimRing, Extinguisher, WildAnimal, ButterflyNet, Boat);

// Beach_CupPlate is 30, which makes 30530.
NAMED_ENUM(HolidayBeachItems, Beach_Tree_Coconut = 1, Beach_coco, Beach_Cocolait, Beach_DriftBottle,
           Beach_DriftBottleMap, Beach_FloatingBoard, BeachBall, SurfBoard, Beach_SwimRing, Beach_AirShip,
           Beach_SandCastle, BeachBucket, BeachPillow, BeachMegaphone, BeachFlyPlane, Beach_Conch_01, Beach_Conch_02,
           Beach_Conch_03, Beach_Conch_04, Beach_Conch_05, Beach_Conch_06, Beach_Conch_07, PurpleCandle_01,
           PurpleCandle_02, BeachShovel_01, BeachShovel_02, Beach_Pearls_01, Beach_Pearls_02, Beach_Pearls_03,
           Beach_CupPlate);

// The rudder takes 1, so each conch is one above the number in its name: DeepSeaConch_01 is 2, or
// 30602.
NAMED_ENUM(HolidayDeepSeaItems, DeepSeaRudder = 1, DeepSeaConch_01, DeepSeaConch_02, DeepSeaConch_03, DeepSeaConch_04,
           DeepSeaConch_05, DeepSeaConch_06, DeepSeaConch_07, DeepSeaConch_08, DeepSeaConch_09);

// Sledge is 26, which makes 30726.
NAMED_ENUM(HolidayMountainItems, Bolster = 1, Photo, Vase, Flower, CandleGreen, CandlePurple, CandleWhite, Alpenstock,
           RectangleSki, CircleSki, Trophy, SnowBall, SnowManBody, SnowManHead, SnowManScarf, SnowManLeftHand,
           SnowManRightHand, SnowBucket, SnowShovel, Snowmobile, IceHockey, IceHockeyStick, Saxophone, Penguin,
           FrozenFish, Sledge);

// SnakePot is 45, which makes 30845 and leaves 46 to 99 free.
NAMED_ENUM(HolidayDesertItems, ClayPot = 1, PotteryBrush, PotteryPot, PotteryColorPot1, PotteryColorPot2,
           PotteryColorPot3, GoldCup, WoodChest, WoodChestCover, Shovel, DirtBrush, Pen, NewsPaper, FruitBag, CatPot,
           CatPotCover, Sceptre, ColorfulPot, BeanBag, Compass01, Compass02, PuzzleGem1, PuzzleGem2, PuzzleGem3, Gem1,
           Gem2, Gem3, Gem4, Harp, FlowerBasket, BasketFlower1, BasketFlower2, BasketFlower3, Hammer, Crook, Flail,
           Sekhem, Ankh, Hatchet, Kopesh, DesertFan, Sistra, Lotus, LotusLeaf, SnakePot);

// Runs from 30901 to 30905.
NAMED_ENUM(HolidayAtlantisItems, WeddingTableFlower = 1, SmallVase, Trident, Staff, Statue);
