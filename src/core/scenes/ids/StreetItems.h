/*
 * Numbers the item kinds of the street's locations, one enum for each. Each list starts at 1, so 0
 * is no item kind here. The same name can have different values in different lists, as FoodPlate
 * does with 5 in House1Items and 6 in SupermarketItems, so a value has to be read with the enum of
 * its location. Inserting or removing a name shifts those after it; new kinds go at the end.
 */
#pragma once

#include "engine/data/Enum.h"

// The item kinds of each location. A name is also its template's, and a value is stored in saves.

NAMED_ENUM(House1Items, Flower = 1, Book, Chair, CookingPan, FoodPlate, DrinkingGlass, FishFood, Iron, Umbrella, Candle,
           Towel, Basket, ToothBrushCup, ToothBrush, Paper, Ipad, AlarmClock, Phone, Laptop, Football, Dumbell,
           WashingLiquid, WashingSponge, Spatula1, Spatula2, Broom, WaterBucket, TeaGlass, TeaPlate, TeaPot, Salt,
           Pepper, WateringCan, Key, Box, Coin, Hat1, Hat2, Star, Ball1, Ball2, Ball3, Ball4, Robot, BigBox, Chest,
           RockingHorse, XmasTree, Hat3, Hat4, Hat5, Shampoo, ShowerGel, OldPhoneHead, ToothPaste, Vase, SmallPlant1,
           Spoon, Knive, Fork, Plate, SmallPlant2, SmallPlant3);

NAMED_ENUM(House2Items, Flower = 1, Book, Chair);

NAMED_ENUM(RestaurantItems, Flower = 1, Book, Chair, Violin, ViolinPart, CookingPan1, CookingPan2, CookingPan1Top,
           PottedPlant);

NAMED_ENUM(SupermarketItems, Flower = 1, Book, Chair, ShoppingBasket, ShoppingCart, FoodPlate, BreadBasket, ToyBall,
           Water, Milk, MilkChocolate, MilkStrawberry, JuiceBanana, JuiceBlackberry, JuiceOrange, SodaBlue, SodaGreen,
           SodaRed, WashingPowder, ToiletPaper, Toothpaste, ShanpooYellow, ShanpooGreen, ToothbrushPink, ToothbrushBlue,
           ToothbrushYellow, BabyShoppingCart, Money, CoffeePot, CoffeeCup, FlowerVase);

NAMED_ENUM(PostofficeItems, Flower = 1, Book, Chair, Letter, Parcel);

NAMED_ENUM(ParkItems, Flower = 1, Book, Chair, DuckFood, PicknickBasket, PizzaBox, ItemFoodIcecreamCone, Kite);

// NotUsed holds the value 2, so that BasketBall is 3 and Scooter 4. Without it both would move
// down by one.
NAMED_ENUM(Street1Items, Car = 1, NotUsed, BasketBall, Scooter);

NAMED_ENUM(PoliceStationItems, PrisonerCard = 1, PrisonKey, Wanted, Megaphone, DiamondRing, WaterGun, Badge,
           WalkieTalkie, Flashlight, GoldBar, MagnifyingGlass, MoneyBag, DonutsBox, PrisonLock);

NAMED_ENUM(SchoolItems, ExamPaper = 1, School_Box1, School_Box2, Gypsum1, Gypsum2, Gypsum3, Cuvette1, Cuvette2,
           Cuvette3, Cuvette4, Cuvette5, Cuvette6, School_Ferule, AutoPencil, GreenPencil, BluePencil, TrilateralRuler,
           SchoolWorldGlobe, SchoolBag01, SchoolBag02, SchoolBag03, SchoolBag04, SchoolBag05, SchoolBag06, SchoolBag07,
           SchoolBag08, SchoolBag09, LunchTray, PaintBrush, PaintPotRed, PaintPotYellow, PaintPotBlue,
           SchoolGlockenspiel, SchoolTrumpet, SchoolBongo, LunchBox);

NAMED_ENUM(ChineseNewYearItems, CNY_Coin = 1, Drumstick, Dumpling, DumplingWrapper, DumplingStuffing,
           DumplingStuffingBowl, DumplingPlate, Fireworks, FirecrackersLantern, LuckyBag, RedPacket, Lantern, Menu,
           Sparkler, CNY_ItemCloth, CNY_ItemHat, CNY_Money);
