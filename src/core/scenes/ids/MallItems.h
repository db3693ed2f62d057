/*
 * Numbers the item kinds of the eight Mall locations, one enumeration for each. ItemTypeHelper
 * adds the value to the location's id, so values have to stay below 100 and be unique within their
 * enumeration. The same name may recur in another location, since a template name carries its
 * location in front. New kinds belong at the end, because inserting one would shift the values
 * after it.
 */
#pragma once

#include "engine/data/Enum.h"

// The item kinds of each location. A name is also its template's, and a value is stored in saves.

NAMED_ENUM(MallShoppingMallItems, WrappingPaper = 1, CameraPicture, PlucheToy, SodaCup, Pallet, Microphone, Balloon,
           Ukelele, UkeleleBox, ViolinBox, DrinkBottle);

// Counts from 0, unlike its neighbours: Empty has the location's own id, 20200, and PottedPlant2
// is 20201.
NAMED_ENUM(MallClothesStoreItems, Empty, PottedPlant2);

// ToyTeaCup is 72, which makes 20372 and leaves 73 to 99 free.
NAMED_ENUM(MallToyStoreItems, ToyStoreBasket = 1, Ship, BabyPacifier, BabyRattle, BrickPink, BrickRed, BrickYellow,
           BrickOrange, BrickBlue, BrickGreen, BlockA, BlockB, BlockC, ToyDuck, ToyHippo, ToyPig, ToyFrog, ToyElephant,
           ToyBee, ToyPenguin, ToyBear, ToyPuffer, ToyFox, RubberDucky, Bongo, Cello, Glockenspiel, Guitar, Trumpet,
           ToyCar, GoldenViolin, GoldenViolinPart, GlockenspielStick, ToyArrow, ToyBow, ToyRobot, StackingTubeStick,
           ToyCarBlue, ToyCarRed, ToyEggBall, StackingTubeRed, StackingTubeBlue, StackingTubeGreen, StackingTubeYellow,
           Tennis, ToyStoreBoxRosy, ToyStoreBoxPink, ToyStoreBoxGreen, SmallHouse_01, SmallHouse_02, SmallHouse_03,
           SmallHouse_04, SmallHouse_05, SmallHouse_06, SmallTree, BigToyBear, ToySoldier, ToyUFO, LetterBox, Cane,
           Bouquet, Scepter, ToySnail, ToyDog, ToyTurtle, ToyCaterpillar, ToyLadybird, ToyDino, ToyGiraffe, ToyDrum,
           ToyTeaPot, ToyTeaCup);

// PottedPlant2 is 10 here, so its id is 20410, distinct from the one in ClothesStore.
NAMED_ENUM(MallHairSalonItems, HairSpray = 1, HairScissors, Towel, BottleSpray, HairComb, ElectricShaver, HairDryer,
           Scissors, PottedPlant, PottedPlant2);

// PetToyMouse is 26, which makes 20526.
NAMED_ENUM(MallPetStoreItems, Pet = 1, PetPoop, PetNecklace, PetCarrier, PetBeds, PetFood, PetToyBone, WoolBall,
           BubbleBlower, PetComb, PetBrush, PetHairDryer, PetToyFrisbee, PetToyCarrot, PetFeatherToy, PetMedicineBottle,
           PetSyringe, PetMedicineBag, PetMilkBottle, PetToyThermometer, PetFoodBowlBlue, PetFoodBowlRed,
           PetFoodBowlGreen, PetStoreShoppingBasket, PetPoopShovel, PetToyMouse);

// CottonHead2 is 3, not 2, which makes 20603.
NAMED_ENUM(MallCinemaItems, PopCorn = 1, CottonHead, CottonHead2, CotonCandyStick1, CotonCandyStick2, PopCornBox,
           Ticket, FilmReelGrey, FilmReelBlue, FilmReelRed, FilmReelOrange, FilmReelYellow, GreenBox, Bolt, Sword);

// Hammer is 3, which makes 20703; the Hammer of the Holiday desert is 30834.
NAMED_ENUM(MallArcadeItems, GameCoin = 1, GameTicket, Hammer);

// SmallDinosaur05 is 31, apart from SmallDinosaur04 at 24. Moving it up beside the others would
// renumber AfricanDrum01 to Drumstick.
NAMED_ENUM(MallPlayGroundItems, PetEgg01 = 1, PetEggTop01, PetEgg02, PetEggTop02, PetEgg03, PetEggTop03, OceanBall01,
           OceanBall02, OceanBall03, OceanBall04, OceanBall05, RedDinosaurJigSaw01, RedDinosaurJigSaw02,
           RedDinosaurJigSaw03, RedDinosaurJigSaw04, RedDinosaurJigSaw05, RedDinosaurJigSaw06, RedDinosaurJigSaw07,
           RedDinosaurJigSaw08, RedDinosaurJigSaw09, SmallDinosaur01, SmallDinosaur02, SmallDinosaur03, SmallDinosaur04,
           AfricanDrum01, AfricanDrum02, GreenGrass01, GreenGrass02, Basket, Drumstick, SmallDinosaur05, Tumbler);
