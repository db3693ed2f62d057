// The soft shade under a thing that rests on a floor: there on the floor only, under its foot, drawn just under it, and
// back for the world that a save brings back.

#include "core/items/ItemGroundShadow.h"
#include "content/characters/Animal.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/ItemTest.h"

namespace {

using ItemGroundShadowTest = ItemTest;

bool HasShadow(Ref<ItemDraggable> item) {
    const auto shadow = item->GroundShadow();
    return shadow && shadow->Sprite()->IsShown();
}

/// Shown, on the foot, narrower than the thing, and not touchable.
void ExpectShadowUnder(Ref<ItemDraggable> item) {
    SCOPED_TRACE(item->Self()->Name());
    ASSERT_TRUE(HasShadow(item));
    const Ref<VectorSprite> shadow = item->GroundShadow()->Sprite();
    const Rect drawn = shadow->WorldBounds();
    const Vec2 foot = item->Self()->Position();
    EXPECT_NEAR(drawn.Center().x, foot.x, 0.01f);
    EXPECT_NEAR(drawn.Center().y, foot.y, 0.01f);
    EXPECT_GT(drawn.Width(), 0.3f);
    EXPECT_LT(drawn.Width(), item->InputCollider()->Bounds().Width());
    EXPECT_LT(drawn.Height(), drawn.Width());
    EXPECT_FALSE(shadow->Self()->GetInChildren<Collider>());
    EXPECT_FALSE(Contains(item->GetSortedRendererController()->Renderers(), Ref<Renderer>(shadow)));
}

/// Every renderer of the items and the shadow, in the order of drawing.
std::vector<Ref<Renderer>> DrawnInOrder(Ref<ItemDraggable> shadowed, const std::vector<Ref<ItemDraggable>>& items) {
    std::vector<Ref<Renderer>> renderers{shadowed->GroundShadow()->Sprite()};
    for (const auto& item : items)
        for (const auto& renderer : item->GetSortedRendererController()->Renderers()) renderers.push_back(renderer);
    SortForDrawing(renderers);
    return renderers;
}

TEST_F(ItemGroundShadowTest, AThingOnTheFloorHasItsShadowUnderItsFootAndUnderEverythingInFrontOfIt) {
    EnterRoom("{food: Apple, at: [0, -8]}, {food: Cake, at: [0.4, -8.6]}, {animal: Cow, at: [6, -9]}");
    const auto apple = Item("Apple"), cake = Item("Cake"), cow = Item("Cow");
    const int appleOrder = apple->GetOrderInLayer(), cakeOrder = cake->GetOrderInLayer();
    for (const auto& item : {apple, cake, cow}) ExpectShadowUnder(item);
    // Drawn before the apple that casts it and the cake that stands in front, and it moves neither.
    EXPECT_EQ(DrawnInOrder(apple, {apple, cake}).front(), Ref<Renderer>(apple->GroundShadow()->Sprite()));
    EXPECT_EQ(DrawnInOrder(cake, {cake}).front(), Ref<Renderer>(cake->GroundShadow()->Sprite()));
    EXPECT_EQ(apple->GetOrderInLayer(), appleOrder);
    EXPECT_EQ(cake->GetOrderInLayer(), cakeOrder);
}

TEST_F(ItemGroundShadowTest, WhatLiesOnItsSideHasItsShadowFlatUnderTheMiddleOfIt) {
    EnterRoom();
    const auto ukulele =
        Spawn("{from: item, picture: mall-items#Ukelele, rotationConfig: {Ground: 90}}", Vec2(3, FloorY));
    Run(0.1f);
    ASSERT_TRUE(HasShadow(ukulele));
    const Rect lying = DrawnBounds(*ukulele->Self(), nullptr, [&](const Renderer& renderer) {
                           return &renderer != ukulele->GroundShadow()->Sprite().Get();
                       }).value();
    ASSERT_GT(lying.Width(), lying.Height());
    const Rect drawn = ukulele->GroundShadow()->Sprite()->WorldBounds();
    EXPECT_NEAR(drawn.Center().x, lying.Center().x, 0.05f);
    EXPECT_NEAR(drawn.Center().y, lying.min.y, 0.05f);
    EXPECT_GT(drawn.Width(), lying.Width() / 2);
    EXPECT_LT(drawn.Height(), drawn.Width() / 3);
}

TEST_F(ItemGroundShadowTest, OnlyWhatRestsOnTheFloorHasAShadow) {
    EnterRoom("{food: Apple, at: [0, -9]}, {animal: Cow, at: [6, -9], holds: {book: Menu}}, "
              "{food: Egg, at: [-4, -9], wrap: ShoppingMallGiftGreen}");
    const auto apple = Item("Apple"), cow = Item("Cow");
    EXPECT_FALSE(HasShadow(Item("ItemBook"))) << "in a hand";
    // A present shows its wrapping, which rests on the floor as well.
    ExpectShadowUnder(Item("Egg"));
    // What is hidden, as a secret character or what is behind a closed door, casts none.
    cow->ToggleObjectChecked(ObjectState::InActiveAndHiding);
    EXPECT_FALSE(HasShadow(cow)) << "hidden";
    cow->ToggleObjectChecked(ObjectState::Active);
    ExpectShadowUnder(cow);

    Carry(apple, {0, -4});
    EXPECT_FALSE(HasShadow(apple)) << "carried";
    Up();
    // It follows the thing while it is tweened down, and lies under its foot once it rests.
    Run(0.1f);
    EXPECT_TRUE(HasShadow(apple));
    Run(2);
    ExpectShadowUnder(apple);

    Drag(apple, Find("Table/Top"));
    ASSERT_EQ(HolderOf(apple), "Table/Top");
    EXPECT_FALSE(HasShadow(apple)) << "on the table";
    Carry(cow, {6, -2});
    EXPECT_FALSE(HasShadow(cow)) << "carried";
    Up();
    Run(2);
    ExpectShadowUnder(cow);

    Drag(apple, Vec2(3, FloorY));
    ExpectShadowUnder(apple);
}

TEST_F(ItemGroundShadowTest, TheWorldFromASaveHasItsShadowsAndTheSaveHasNone) {
    EnterRoom("{food: Apple, at: [0, -9]}, {food: Cake, on: Table}, {animal: Cow, at: [6, -9]}");
    Drag(Item("Apple"), Vec2(-3, FloorY));
    Relaunch();
    ExpectShadowUnder(Item("Apple"));
    ExpectShadowUnder(Item("Cow"));
    EXPECT_FALSE(HasShadow(Item("Cake")));
    EXPECT_EQ(SavedText().find("GroundShadow"), std::string::npos);
}

} // namespace
