#pragma once

#include "engine/data/Enum.h"

/// Ingredients and snacks, and from 100 on the dishes that two of them make. Saves hold these names and numbers.
NAMED_ENUM(FoodItemTypes, Rice = 1, Pasta, Tomato, Cheese, Wrap, Lettuce, Bread, Potato, Egg, Spinach, Cauliflower,
           Mushroom, Tofu, Broccoli, Chocolate, Orange, Banana, Apple, Watermelon, Grapes, Cake, Candy, Cookie, Pie,
           Donut, Milk, Water, Fruitjuice, Sodacan, IceCream, IceCreamBall, IceCreamCone, PetFoodWrapped,
           PetFoodUnWrapped, Popcorn, PetMedicineBottle, BBQ, SnowManNose, ShakeDecoration, CannonBall, DIYCake,
           Cupcake, DIYStarCookie, DIYBearCookie, DIYHeartCookie, CafeIcecreamCone = 47, CafeIcecreamBall,
           CafeIcecreamAddOnFruit, BigCakePiece, DumplingWrapper, DumplingStuffing, BreadWithFriedEgg = 100,
           BroccoliCheeseStuffedMushroomCaps, BroccoliWithCheeseCasserole, BrownRiceWithMushroom, Burrito,
           CauliflowerBroccoliBalls, CauliflowerCheeseOcenDish, CauliflowerStampot, CheeseCroissant, FriedRice,
           MacAndCheese, Murtabak, MushroomSpinachQuiche, PastaBolognese, Pizza, PotatoAndEggSalad,
           PotatoSpinachPancakes, RoundBreadSandwich, ShiitakeMushroomLettuceWraps, SpaghettiWithTofuMeatballs,
           SpanishPoachedEggsInTomatoSauce, SpinachOmelet, SpinachPasta, TofuBurger, TofuCurry, TofuTacos, VeggieSalad,
           CottonHead, SteamedTomatoes, EggplantNaan, Asparagus, TofuToast, EggplantPancake, CurryBread, Meatballs,
           TiraMisu, Cheesecake, Flan, Eggplant, Dumpling);
