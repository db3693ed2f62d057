/*
 * Plays with items in a room as a child would, by carrying, dropping and tapping them, and checks
 * where they end and how they look. Most tests enter a room from a line of text, act, let time run
 * and then look; some restart to see what the save keeps. The pools, the recipes and the item ids
 * are also asked directly. Items are found again by name after a restart, since the world is built
 * anew.
 */
#include "content/items/ItemFactory.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/items/food/FoodManager.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "core/items/food/ItemConsumable.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/ItemTest.h"

namespace {

using ItemDraggableTest = ItemTest;

Ref<VectorSprite> Visual(Ref<ItemDraggable> item) {
    return item->GetInChildren<VectorSprite>();
}

TEST_F(ItemDraggableTest, TwoFingersCarryTwoItemsInFrontAndEachFallsOnWhatIsBelow) {
    EnterRoom("{food: Apple, at: [-18, -9]}, {food: Cake, at: [-6, -9]}");
    const auto apple = Item("Apple"), cake = Item("Cake");
    LookAt({-12, 0});
    Carry(apple, {-12, 6}, 0);
    Carry(cake, {-6, 4}, 1);
    EXPECT_EQ(Visual(apple)->GetSortingLayer(), SortingLayer::FrontPlan);
    // The second finger's item gets an order of its own above 0 while both are held, and goes back
    // to 0 once it is the only one carried.
    EXPECT_EQ(cake->GetOrderInLayer(), 140);
    EXPECT_GT(apple->Self()->LocalScale().x, 1.1f);

    Up(0);
    EXPECT_EQ(cake->GetOrderInLayer(), 0);
    Up(1);
    Run(2);
    EXPECT_EQ(HolderOf(apple), "Table/Top");
    EXPECT_NEAR(apple->Self()->Position().y, -5.5f, 0.01f);
    EXPECT_EQ(cake->Holder(), Manager()->FloorArea());
    EXPECT_VEC_NEAR(cake->Self()->LocalScale(), Vec3(1));
    // Carrying and dropping alone must not give an item an effect manager; this getter only looks
    // for one.
    EXPECT_FALSE(apple->ExistingEffectManager());
}

TEST_F(ItemDraggableTest, OnlyATapUnwrapsAGift) {
    EnterRoom("{food: Egg, at: [0, -9], wrap: ShoppingMallGiftGreen}");
    Drag(Item("Egg"), Vec2(5, FloorY));
    Relaunch();
    const auto egg = Item("Egg");
    ASSERT_TRUE(egg->IsWrapped());
    EXPECT_FALSE(Visual(egg)->IsShown());
    // Taken before the tap, since unwrapping shrinks the collider from the wrapping to the egg.
    const float wrappedHeight = egg->InputCollider()->Bounds().Height();

    Tap(egg->Self());
    EXPECT_TRUE(IsSounding("Wrapping"));
    Run(1);
    EXPECT_TRUE(Visual(egg)->IsShown());
    EXPECT_LT(egg->InputCollider()->Bounds().Height(), wrappedHeight);
    EXPECT_TRUE(egg->Holder());
}

TEST_F(ItemDraggableTest, CookingReachesTheStackAndKeepsOutWhatMustNotCook) {
    EnterRoom("{food: Apple, at: [0, -9]}, {book: Books01, at: [-4, -9]}");
    const auto pan = Spawn("{from: plate, picture: food#Pizza}", {6, FloorY});
    pan->EffectManager()->StartCookingEffect(false);
    const auto book = Item("ItemBook"), apple = Item("Apple");
    Drag(book, Vec2(6, FloorY + 0.5f));
    // The book is refused by the pan while it cooks. It is moved away again so that it is not in
    // the apple's way.
    EXPECT_NE(book->Parent(), pan);
    Drag(book, Vec2(-4, FloorY));

    Drag(apple, Vec2(6, FloorY + 0.5f), 10.5f);
    ASSERT_EQ(apple->Parent(), pan);
    EXPECT_EQ(pan->GetStackingDepth(), 2);
    // An uncooked picture is tinted white, with blue at 1; long cooking through the pan brings the
    // apple's down to a quarter.
    EXPECT_NEAR(Visual(apple)->Tint().b, 0.25f, 0.001f);

    Drag(apple, Vec2(0, FloorY), 1);
    EXPECT_FALSE(IsSounding("Cooking"));
    // Off the pan the sound stops at once, but the steam outlasts the first second and is gone two
    // seconds later.
    EXPECT_TRUE(apple->EffectManager()->IsSteaming());
    Run(2);
    EXPECT_FALSE(apple->EffectManager()->IsSteaming());
}

TEST_F(ItemDraggableTest, APooledItemLeavesItsHolderAndComesBackAsANewOne) {
    EnterRoom("{food: Apple, on: Table}");
    const auto apple = Item("Apple");
    const std::string oldId = apple->UniqueDataID();
    const auto table = apple->Holder().Cast<ActionAreaAttach>();
    apple->EffectManager()->StartCookingEffect(false);
    Run(2);

    auto& pool = ItemDraggablePoolManager::Instance();
    pool.ReturnItem(apple);
    // Returning the same item twice must store it once. Otherwise the second GetItem below would
    // hand out the apple again while it is in use.
    pool.ReturnItem(apple);
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(pool.GetItem(int(SharedType::ItemFood)), apple);
    EXPECT_NE(apple->UniqueDataID(), oldId);
    // The two seconds of cooking darkened it, so white shows that the pool clears effects as well
    // as the id.
    EXPECT_EQ(Visual(apple)->Tint(), Color::White());
    EXPECT_NE(pool.GetItem(int(SharedType::ItemFood)), apple);
    EXPECT_FALSE(pool.GetItem(10199));
}

TEST_F(ItemDraggableTest, TwoFoodsBecomeADishThatIsThereAfterARestart) {
    EnterRoom("{food: Tomato, at: [0, -9]}, {food: Cheese, at: [6, -9]}, {food: Donut, at: [-4, -9]}");
    Drag(Item("Donut"), Vec2(0, FloorY + 0.2f));
    // A donut and a tomato have no dish together, so the drop leaves them apart.
    EXPECT_NE(Item("Donut")->Parent(), Item("Tomato"));
    Drag(Item("Donut"), Vec2(-4, FloorY));

    Drag(Item("Cheese"), Vec2(0, FloorY + 0.2f));
    // The tomato's object becomes the dish and keeps its name, while the cheese goes. That is why
    // the dish is looked up as Tomato, even after the restart.
    EXPECT_EQ(Visual(Item("Tomato"))->GetPicture().Id(), "Pizza");
    EXPECT_TRUE(Object::FindFirst<ItemBlot>());

    Relaunch();
    EXPECT_EQ(Visual(Item("Tomato"))->GetPicture().Id(), "Pizza");
    EXPECT_TRUE(Items("Cheese").empty());
    // Blots are not saved.
    EXPECT_FALSE(Object::FindFirst<ItemBlot>());
}

TEST_F(ItemDraggableTest, TheSpongeRubsABlotAwayAndNoMoreThanTenShow) {
    EnterRoom("{food: Apple, at: [-5, -9]}");
    const auto sponge = Spawn("{from: item, picture: food#Tofu, itemId: 10123}", {10, FloorY});
    const auto splash = [] { return ItemBlotPoolManager::Instance().CreateBlot({2, -6}, {2, FloorY}, Color::White()); };
    const auto blot = splash();
    Run(1);
    // The apple has to go first: it leaves the blot at 0.7, while the sponge takes it to 0 and
    // would leave nothing to compare.
    for (const auto& [tool, alpha] : {std::pair{Item("Apple"), 0.7f}, {sponge, 0.f}}) {
        const Vec2 home = tool->Self()->Position();
        Carry(tool, blot->Self()->Position());
        Run(0.8f);
        EXPECT_FLOAT_EQ(Visual(blot)->Alpha(), alpha);
        // Back home before letting go, so that the tool does not drop beside the blot.
        Move(home);
        Run(0.2f);
        Up();
    }
    Run(3);
    EXPECT_FALSE(blot->Self()->IsActiveInScene());

    // All ten succeed only because the blot rubbed away no longer counts.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(splash());
    EXPECT_FALSE(splash());
    Manager()->SaveSceneData();
    // Saving the scene makes room again, so an eleventh blot can show.
    EXPECT_TRUE(splash());
}

TEST_F(ItemDraggableTest, EveryFoodHasAPictureAndEveryDishARecipeOfItsOwn) {
    for (const FoodItemTypes type : EnumValues<FoodItemTypes>()) {
        const FoodItemData& food = FoodManager::GetFoodItemData(type);
        EXPECT_FALSE(food.foodSVGs.empty()) << EnumName(type);
        // The order of the enum matters: plain foods stand before BreadWithFriedEgg, dishes from
        // there on. A plain food added at the end would fail here.
        EXPECT_EQ(food.isCombination, type >= FoodItemTypes::BreadWithFriedEgg) << EnumName(type);
    }
    // Asked with the two foods swapped, so a recipe has to be found whichever food is dropped on
    // the other. A pair without a recipe gives id -1.
    for (const auto& [first, second, dish] : FoodManager::FoodCombinationDataList())
        EXPECT_TRUE(FoodManager::GetCombinedFoodSVG(second, first).foodSVG.Id().starts_with(EnumName(dish)));
    EXPECT_EQ(FoodManager::GetCombinedFoodSVG(FoodItemTypes::Apple, FoodItemTypes::Apple).id, -1);
}

TEST_F(ItemDraggableTest, AnItemsIdFollowsFromItsTemplatesName) {
    EXPECT_EQ(ItemFactory::GetItemId("House1/TeaPot"), 10130);
    EXPECT_EQ(ItemFactory::GetItemId("FairytaleRide/CrystalBall"), 40500);
    // A template that is no item gives no id at all, rather than 0.
    EXPECT_EQ(ItemFactory::GetItemId("House1/Table"), std::nullopt);
    for (const SharedType kind : EnumValues<SharedType>())
        EXPECT_EQ(ItemFactory::LoadItemResource(int(kind))->ItemId(), int(kind));
    for (const int unknown : {-5, 0, 10199, 990101}) EXPECT_FALSE(ItemFactory::InstantiateItem(unknown));
}

} // namespace
