// The forest as a child plays it: the net and the creatures, the pot over the fire and the extinguisher.

#include "areas/holiday/forest/HolidayForestCampfire.h"
#include "areas/holiday/forest/ItemHolidayButterflyNet.h"
#include "areas/holiday/forest/ItemHolidayForestExtinguisher.h"
#include "areas/holiday/forest/ItemHolidayForestPot.h"
#include "areas/holiday/forest/ItemWildAnimal.h"
#include "content/characters/Animal.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Plays the forest by touch, each test starting from a forest that SetUp has just entered. The
// tests drag, carry and tap things, let time run, and often read the outcome from who holds a
// thing: catching a creature, filling the pot and going into the water each show as a change of
// holder. Creature and Fire look their object up anew at each call, so they also serve after a
// Relaunch, when references from before are not used again.
class ForestTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Forest");
    }

    // The creatures share one item name, so the kind tells them apart and the first match is
    // taken. The result is null when there is none of that kind.
    static Ref<ItemWildAnimal> Creature(WildAnimalTypes kind) {
        for (const auto& item : Items("WildAnimal"))
            if (const auto creature = item.Cast<ItemWildAnimal>(); creature->WildAnimalType() == kind) return creature;
        return nullptr;
    }
    static Ref<HolidayForestCampfire> Fire() { return Find<HolidayForestCampfire>("Campfire"); }

    /// The net's rim goes from the creature's left to its right, and the net is let go far from it. Only once it is
    /// lifted does the net stand as it is held, which tells where its rim is.
    void SweepPast(Ref<ItemDraggable> net, Ref<ItemWildAnimal> creature) {
        const Vec2 at = PlaceOf(creature) + Vec2(0, 0.8f);
        const Vec2 finger = Carry(net, at + Vec2(-6, 3));
        // Two offsets from the net's own place, to its rim and to the finger, turn a wished rim
        // position into a finger position. For a rim at (17.5, 5) with offsets (1, 2) and (0, -1),
        // the finger goes to (16.5, 2).
        const Vec2 rim = Vec2(net->Self()->FindChild("Rim")->Position()) - PlaceOf(net);
        const Vec2 grip = finger - PlaceOf(net);
        // Fifteen moves to the same spot give the net time to arrive, its rim 2.5 left of the
        // creature, before the sweep starts.
        for (int frame = 0; frame < 15; ++frame) Move(at - rim + Vec2(-2.5f, 0) + grip);
        // Steps of 0.25 take the rim from 2.25 left to 2.5 right; at frame 10 it is level with the
        // creature.
        for (int frame = 1; frame <= 20; ++frame) Move(at - rim + Vec2(-2.5f + frame * 0.25f, 0) + grip);
        Up();
        Run(1.5f);
    }
};

TEST_F(ForestTest, TheNetSweptPastCreaturesCatchesThemIntoItsBagAndTheyAreThereNextTime) {
    const auto net = Item<ItemHolidayButterflyNet>("ButterflyNet", 0);
    ASSERT_EQ(HolderOf(net), "RightArm/RightHandArea");
    const auto bee = Creature(WildAnimalTypes::Bee);
    SweepPast(net, bee);
    ASSERT_EQ(HolderOf(bee), "ButterflyNet/Bag");
    EXPECT_TRUE(bee->IsBeCatched());
    EXPECT_EQ(net->Caught(), 1);

    const auto butterfly = Creature(WildAnimalTypes::Butterfly1);
    SweepPast(net, butterfly);
    EXPECT_EQ(HolderOf(butterfly), "ButterflyNet/Bag");

    Relaunch();
    EXPECT_EQ(HolderOf(Creature(WildAnimalTypes::Bee)), "ButterflyNet/Bag");
    EXPECT_EQ(HolderOf(Creature(WildAnimalTypes::Butterfly1)), "ButterflyNet/Bag");
}

TEST_F(ForestTest, ATappedCreatureLivensUpAtOnceAndABeeBuzzes) {
    const auto bee = Creature(WildAnimalTypes::Bee);
    const auto animator = bee->Self()->FindChild("Visual")->Get<StreetSVGAnimator>();
    // Waits up to four seconds for an animation already running to end, so that the one seen after
    // the tap comes from the tap.
    for (int wait = 0; wait < 40 && animator->IsPlaying(); ++wait) Run(0.1f);
    Tap(bee->Self());
    Run(0.1f);
    EXPECT_TRUE(bee->IsPlayingActiveAnimation());
    EXPECT_TRUE(WasHeard("Woods_Bee"));
    Run(4);
    EXPECT_FALSE(bee->IsPlayingActiveAnimation() && bee->IsBeCatched());
}

TEST_F(ForestTest, APotOverTheFireTakesTheTomatosColourAndBubblesUntilTheExtinguisherPutsTheFireOut) {
    const auto pot = Item<ItemHolidayForestPot>("Pot");
    ASSERT_EQ(HolderOf(pot), "Campfire/Hook");
    ASSERT_TRUE(Fire()->IsBurning());
    EXPECT_TRUE(pot->IsCooking());
    // It starts with a soup of a potato and a carrot, so its water is already coloured.
    const auto water = pot->Self()->FindChild("Water")->Get<VectorSprite>();
    const Color soup = water->Tint();

    Drag(Item("Tomato"), PartOf(pot, "Inside"));
    ASSERT_EQ(HolderOf(Item("Tomato")), "Pot/Inside");
    // Compared twice: it must differ from the first soup now, and be unchanged once the fire is
    // out.
    const Color tinted = water->Tint();
    EXPECT_NE(tinted, soup);
    // A bubble rises within two seconds, whenever the drop happened to leave it.
    const auto bubbling = [&] {
        // A bubble still waiting to rise counts as well as one showing on either side.
        return pot->PendingBubbles() > 0 || pot->Self()->FindChild("BubbleLeft")->IsActiveInScene() ||
               pot->Self()->FindChild("BubbleRight")->IsActiveInScene();
    };
    EXPECT_TRUE(bubbling());

    // The spray over the fire puts it out, and the pot stops bubbling.
    const auto extinguisher = Item<ItemHolidayForestExtinguisher>("Extinguisher");
    // Carry keeps hold of the extinguisher, so the spray is checked before Up and its end after
    // it.
    Carry(extinguisher, Vec2(Find("Campfire")->Position()) + Vec2(-1.3f, 3.4f));
    EXPECT_TRUE(extinguisher->IsSpraying());
    Run(0.3f);
    Up();
    Run(1);
    EXPECT_FALSE(extinguisher->IsSpraying());
    EXPECT_FALSE(Fire()->IsBurning());
    EXPECT_TRUE(WasHeard("Woods_Fire_Out"));
    EXPECT_FALSE(pot->IsCooking());
    EXPECT_EQ(pot->PendingBubbles(), 0);
    EXPECT_EQ(water->Tint(), tinted);

    Relaunch();
    EXPECT_FALSE(Fire()->IsBurning());
    EXPECT_FALSE(Item<ItemHolidayForestPot>("Pot")->IsCooking());
    // The pot is not touched here: it cooks again merely because the fire burns.
    Tap(Find("Campfire/Logs"));
    EXPECT_TRUE(Fire()->IsBurning());
    EXPECT_TRUE(Item<ItemHolidayForestPot>("Pot")->IsCooking());
}

TEST_F(ForestTest, ByNightTheWoodDarkensAndTheCampFireGlowsUntilItIsPutOut) {
    // Tells whether the sprite itself is enabled, which is apart from whether its object is active
    // in the scene. The glow needs both: by day its sprite is off, and with the fire out its
    // object is inactive.
    const auto isShown = [](std::string_view path) { return Find<VectorSprite>(path)->IsEnabled(); };
    const auto glow = Find("Campfire/Flame/Glow");
    const std::vector<std::string_view> dusk = {
        "Stream/Night",    "BirdHouse/Night",    "Stump/Night",  "Tent/Night",     "Tent/Canvas/Night",
        "CampTable/Night", "Basket/Front/Night", "Spring/Night", "Woodpile/Night", "FireLog/Night"};
    for (const auto path : dusk) EXPECT_FALSE(isShown(path)) << path;
    EXPECT_FALSE(isShown("Campfire/Flame/Glow"));

    // Not with Tap, which pans towards it: the sky goes along with the view.
    Down(Find("Sun")->Position());
    Up();
    Run(3);
    for (const auto path : dusk) EXPECT_TRUE(isShown(path)) << path;
    ASSERT_TRUE(Fire()->IsBurning());
    EXPECT_TRUE(glow->IsActiveInScene() && isShown("Campfire/Flame/Glow"));

    // The same tap that lights a dead fire puts out a burning one.
    Tap(Find("Campfire/Logs"));
    EXPECT_FALSE(Fire()->IsBurning());
    EXPECT_FALSE(glow->IsActiveInScene());
}

TEST_F(ForestTest, TheBoatFloatsOnThePondAndIsStillThereNextTime) {
    const auto boat = Item("Boat");
    ASSERT_EQ(HolderOf(boat), "Stream/Water");
    // Taken out first, so that the next drag shows the water accepting it again.
    Drag(boat, Find("Blanket/Top"));
    ASSERT_EQ(HolderOf(boat), "Blanket/Top");
    Drag(boat, Find("Stream/Water"));
    EXPECT_EQ(HolderOf(boat), "Stream/Water");

    Relaunch();
    EXPECT_EQ(HolderOf(Item("Boat")), "Stream/Water");
}

TEST_F(ForestTest, WhoIsLetGoAtAnEndOfThePondSwimsWithItsRipplesOnTheDrawnWater) {
    const Rect pond = Find<Collider>("Stream/Water")->Bounds();
    const float surface = Find("Stream/Water")->Position().y;
    const auto picture = Find("Stream")->Get<Renderer>();
    for (const std::string_view who : {"Human06", "Human04"})
        for (const float x : {pond.min.x + 0.2f, pond.max.x - 0.2f}) {
            const auto swimmer = Item<Animal>(who);
            Drag(swimmer, Vec2(x, surface - 0.4f), 2);
            ASSERT_EQ(HolderOf(swimmer), "Stream/Water") << who << " at " << x;
            ASSERT_TRUE(swimmer->Waterline()) << who << " at " << x;
            // Both outer ends of the ripples are tested from where the swimmer came to rest, which
            // need not be where it was let go. At x 11.5 with a half width of 1.5 the points are
            // 10 and 13.
            const float reach = swimmer->RipplesHalfWidth();
            for (const float side : {-reach, reach})
                EXPECT_TRUE(Covers(*picture, Vec2(PlaceOf(swimmer).x + side, *swimmer->Waterline())))
                    << who << " let go at " << x << ": its ripples reach off the pond at " << PlaceOf(swimmer).x + side;
            // Out of the water again, so the next drop starts from dry land.
            Drag(swimmer, Find("Blanket/Top"));
        }
}

} // namespace
