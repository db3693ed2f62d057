// A visit to the second house: tea at the table, a nap on the bunk bed, dressing up from the wardrobe, breakfast
// from the kitchen, a bath and a night seen from the bunk.

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"
#include "support/Pictures.h"

namespace {

// Plays through the second house and checks three kinds of result: who holds what, what is drawn
// in front of what, and which sprites are shown by day and by night. Placement tests drag things
// about, read their holders, then call Relaunch and look everything up again by name, so the
// second half depends on the save alone. The drawing tests compare bounds, drawing order and
// picture names. Night is brought on by a tap on the bedroom window followed by a wait, and the
// lamp and door checks build on that.
class House2Test : public LocationTest {
protected:
    void SetUp() override { Enter("House2"); }
};

TEST_F(House2Test, TeaIsTakenToTheDresserAGuestNapsOnTheBunkAndAllOfItIsThereNextTime) {
    Drag(Item("TeaPot"), Find("Dresser"));
    EXPECT_EQ(HolderOf(Item("TeaPot")), "Dresser/Top");
    Drag(Item("Human04"), Find("Bunk/Mattress"), 2.5f);
    EXPECT_EQ(HolderOf(Item("Human04")), "Bunk/Mattress");
    EXPECT_EQ(ItemsHeldBy(Item("Human04")).size(), 1u) << "with the book she was reading";
    TapAndWait("Wardrobe/LeftDoor");
    const auto costume = On("Wardrobe/LeftHanger");
    // Without a costume here, finding one on the hanger after the relaunch would say nothing about
    // the save.
    ASSERT_TRUE(costume);
    Drag(Item("Chair", 0), Vec2(30, -10.6));
    // Read back after the drop, because the chair may settle somewhere other than the point it was
    // let go at.
    const Vec2 chair = PlaceOf(Item("Chair", 0));

    Relaunch();
    EXPECT_EQ(HolderOf(Item("TeaPot")), "Dresser/Top");
    EXPECT_EQ(HolderOf(Item("Human04")), "Bunk/Mattress");
    EXPECT_EQ(ItemsHeldBy(Item("Human04")).size(), 1u);
    EXPECT_TRUE(On("Wardrobe/LeftHanger"));
    bool chairKept = false;
    // Several chairs share the name, and number 0 need not be the same one after loading. It is
    // enough that one of them stands within 0.05 of the noted place.
    for (const auto& each : Items("Chair")) chairKept |= glm::distance(PlaceOf(each), chair) < 0.05f;
    EXPECT_TRUE(chairKept);
}

TEST_F(House2Test, ASleeperInTheLowerBunkLiesUnderTheUpperOneAndOneInTheUpperBunkBehindItsRail) {
    // What the furniture draws of its own, without its blanket, its rail or whoever lies on it.
    const auto frameOf = [](std::string_view path) {
        const Ref<Object> furniture = Find(path);
        return DrawnBounds(*furniture, nullptr, [&](const Renderer& renderer) { return renderer.Self() == furniture; });
    };
    const auto drawnOf = [](Ref<ItemDraggable> sleeper) { return DrawnBounds(*sleeper->Self(), nullptr, IsPicture); };
    // World units by which a sleeper may pass an edge. If the upper bunk's underside were at 5, a
    // head reaching 5.35 would still pass and 5.4 would fail.
    constexpr float Slack = 0.35f;
    const auto below = Item<Animal>("Human05");
    const auto above = Item<Animal>("Human04");
    Drag(below, Find("Bunk/Mattress"), 2.5f);
    Drag(above, Find("TopBunk/Mattress"), 2.5f);
    ASSERT_EQ(HolderOf(below), "Bunk/Mattress");
    ASSERT_EQ(HolderOf(above), "TopBunk/Mattress");
    const auto upperBunk = frameOf("TopBunk");
    const auto posts = frameOf("Bunk");
    const auto lower = drawnOf(below);
    const auto upper = drawnOf(above);
    // Bounds can be missing when nothing matching is drawn, so all four are checked before they
    // are dereferenced below.
    ASSERT_TRUE(upperBunk && posts && lower && upper);
    EXPECT_LE(lower->max.y, upperBunk->min.y + Slack) << "the lower sleeper's head goes up through the upper bunk";
    EXPECT_LE(upper->max.y, posts->max.y + Slack) << "the upper sleeper sticks up past the posts";
    // The rail runs in front of whoever sleeps in the upper bunk.
    const auto head = above->GetAnimalLimpManager()->HeadTransform();
    // A later place in this list means drawn later, and so in front. A rail at index 7 covers a
    // face at index 4.
    const auto order = InDrawingOrder(head, Find("TopBunk"));
    const auto rail = std::ranges::find_if(order, [](Ref<Renderer> r) { return r->Self()->Name() == "Rail"; });
    // This stops at the first renderer belonging to the sleeper. If there were none, it would give
    // the end of the list, an index above the rail's, and the comparison below would fail instead
    // of passing by accident.
    const auto face = std::ranges::find_if(order, [&](Ref<Renderer> r) { return r->GetInParents<Animal>() == above; });
    ASSERT_NE(rail, order.end());
    EXPECT_GT(rail - order.begin(), face - order.begin()) << "the rail is drawn behind the sleeper";
}

TEST_F(House2Test, AnEggFriedInTheKitchenIsEatenTheMilkComesToTheTableAndTheGrandmotherStaysInTheBath) {
    const auto egg = Item("Egg");
    ASSERT_TRUE(egg);
    TapAndWait("Cooker/LeftHob/Knob");
    // The egg is not moved first: it already lies where turning this knob heats it.
    EXPECT_TRUE(egg->IsCooking());
    Run(4);
    Feed(egg, "Human04");
    EXPECT_TRUE(WasHeard("Eating"));
    // An eaten item is switched off and hidden, not destroyed, so the reference can still be asked
    // for its state.
    EXPECT_EQ(egg->CurrentState(), ObjectState::InActiveAndHiding);

    Drag(Item("Human05"), Find("Bath/Water"), 2.5f);
    EXPECT_EQ(HolderOf(Item("Human05")), "Bath/Water");
    // The door is opened before the milk is reached for.
    TapAndWait("Fridge/Door");
    Drag(Item("Milk"), Find("KitchenTable"));
    EXPECT_EQ(HolderOf(Item("Milk")), "KitchenTable/Top");

    Relaunch();
    EXPECT_EQ(HolderOf(Item("Human05")), "Bath/Water");
    EXPECT_EQ(HolderOf(Item("Milk")), "KitchenTable/Top");
}

TEST_F(House2Test, TheBedroomWindowBringsANightWhereOnlyALitLampGlowsAndLightsTheWallBelowIt) {
    const auto shown = [](std::string_view path) { return Find<VectorSprite>(path)->IsActiveAndEnabled(); };
    // A lamp's light by night lies under its glow, which is there only while the lamp is lit.
    const auto lights = [](std::string_view lamp) {
        const auto pool = Find(lamp)->FindChild("Effect/Pool");
        // Inactive children are included because the sprite has to be found while the lamp is out
        // too; the lambda asks whether it is shown, not whether it exists. A lamp with no pool at
        // all counts as dark.
        return pool && pool->GetInChildren<VectorSprite>(Inactive::Include)->IsActiveAndEnabled();
    };
    for (const auto* path : {"BedroomNight", "BedroomLamp/Effect"}) EXPECT_FALSE(shown(path)) << path << " by day";
    EXPECT_FALSE(lights("BedroomLamp"));
    Tap(Find("BedroomWindow"));
    Run(3);
    for (const auto* path : {"BedroomNight", "BedroomLamp/Effect"}) EXPECT_TRUE(shown(path)) << path << " by night";
    EXPECT_TRUE(lights("BedroomLamp"));
    // One tap on the bedroom window brings the night to the living room as well.
    EXPECT_TRUE(lights("LivingLamp"));
    TapAndWait("BedroomLamp");
    EXPECT_FALSE(lights("BedroomLamp")) << "a lamp that is out throws no light";
    // Switching off one lamp must leave the other alone.
    EXPECT_TRUE(lights("LivingLamp"));
}

TEST_F(House2Test, ByNightTheFrontDoorShowsTheDarkThroughItsWindowAndWhenOpenAndTheWindowSwingsWithTheLeaf) {
    const auto leaf = Find<VectorSprite>("Door/Leaf");
    const auto glass = Find<VectorSprite>("Door/Leaf/NightGlass");
    const auto outside = Find<VectorSprite>("Door/Outside");
    EXPECT_FALSE(glass->IsActiveAndEnabled());
    EXPECT_FALSE(outside->IsActiveAndEnabled());
    Tap(Find("BedroomWindow"));
    Run(3);
    EXPECT_TRUE(glass->IsActiveAndEnabled());
    EXPECT_TRUE(outside->IsActiveAndEnabled());

    const auto frame = [](const Ref<VectorSprite>& sprite) {
        const std::string& name = sprite->GetPicture().Name();
        // Keeps the end of the picture's name from its last dash, so a name ending in "leaf-4"
        // gives "-4" and two sprites with different names can be compared by frame. A name without
        // a dash would make substr throw.
        return name.substr(name.rfind('-'));
    };
    ASSERT_EQ(frame(leaf), "-1");
    Tap(Find("Door/ShutLeaf"));
    Run(0.1f);
    // A tenth of a second after the tap the leaf is still on its way. Its frame is not fixed here,
    // only that the glass shows the same one.
    EXPECT_EQ(frame(glass), frame(leaf)) << "while it swings";
    Run(1.5f);
    EXPECT_EQ(frame(leaf), "-4");
    EXPECT_EQ(frame(glass), frame(leaf)) << "open";
}

} // namespace
