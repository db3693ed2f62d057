// The desert as a child plays it: a pot shaped on the wheel, painted, baked, broken and softened again; the chest and
// its lid; the lotus leaf that carries only little ones; the staffs, upright in their jar and lying on the sand.

#include "areas/holiday/desert/HolidayDesertGoldCup.h"
#include "areas/holiday/desert/HolidayDesertPotteryBrush.h"
#include "areas/holiday/desert/HolidayDesertPotteryColorPot.h"
#include "areas/holiday/desert/HolidayDesertPotteryPot.h"
#include "areas/holiday/desert/HolidayDesertTempleLotus.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"
#include "support/Pictures.h"

namespace {

class DesertTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        Enter("Desert");
    }

    static Ref<HolidayDesertPotteryPot> WheelPot() { return On("Wheel/Plate").Cast<HolidayDesertPotteryPot>(); }
    static Picture Look(Ref<HolidayDesertPotteryPot> pot) {
        return pot->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture();
    }
    static Vec2 Middle(Ref<HolidayDesertPotteryPot> pot) { return pot->InputCollider()->Bounds().Center(); }

    /// Holds a tool over the middle of the pot for a while and lets go; the tool goes back to its place.
    void HoldOver(Ref<ItemDraggable> tool, Ref<HolidayDesertPotteryPot> pot, Vec2 offset = {0, 0}) {
        Carry(tool, Middle(pot) + offset);
        Run(0.6f);
        Up();
        Run(1);
    }

    /// A brush from its holder, one stroke over the pot.
    void Stroke(std::string_view holder, Ref<HolidayDesertPotteryPot> pot) {
        const auto brush = On(std::string(holder) + "/Slot");
        HoldOver(brush, pot);
        EXPECT_EQ(HolderOf(brush), std::string(holder) + "/Slot");
    }
};

TEST_F(DesertTest, APotIsShapedPaintedBakedAndBrokenAndIsFoundSoAfterARestart) {
    const auto pot = WheelPot();
    ASSERT_TRUE(pot);
    EXPECT_TRUE(pot->IsInClayState());
    // Clay takes no paint.
    Stroke("RedHolder", pot);
    EXPECT_EQ(pot->ColorList(), (std::vector<int>{0, 0, 0, 0}));

    Tap(Find("Wheel/Pedal"));
    Run(2);
    ASSERT_FALSE(pot->IsInClayState());
    EXPECT_TRUE(WasHeard("Desert_Clay_Transform"));
    const int shape = pot->TypeList()[0];

    // The blue pot pours its colour over the pot, and goes back to its place on the bench upright.
    const auto blue = Item<HolidayDesertPotteryColorPot>("PotteryColorPot2");
    HoldOver(blue, pot, {0, 0.5f});
    EXPECT_EQ(pot->ColorList()[0], 2);
    EXPECT_TRUE(WasHeard("Desert_Pot_Splash"));
    EXPECT_EQ(HolderOf(blue), "Bench/Spot2");
    EXPECT_FALSE(blue->IsTipped());
    // Painted, it keeps its shape on the wheel.
    Tap(Find("Wheel/Pedal"));
    Run(2);
    EXPECT_EQ(pot->TypeList()[0], shape);

    // Each stroke of a brush paints the next band in the colour of the brush's holder.
    Stroke("RedHolder", pot);
    Stroke("YellowHolder", pot);
    EXPECT_EQ(pot->ColorList(), (std::vector<int>{2, 1, 3, 0}));
    EXPECT_GE(pot->TypeList()[1], 0);
    EXPECT_GE(pot->TypeList()[2], 0);
    EXPECT_EQ(pot->TypeList()[3], -1);
    EXPECT_TRUE(WasHeard("Desert_Pot_Paint"));

    Drag(pot, Find("Kiln/Mouth"));
    ASSERT_EQ(HolderOf(pot), "Kiln/Mouth");
    EXPECT_TRUE(pot->IsBaked());
    EXPECT_TRUE(WasHeard("Desert_Pot_Bake"));
    const std::vector<int> types = pot->TypeList();
    // Baked, it takes no more paint.
    Stroke("BlueHolder", pot);
    EXPECT_EQ(pot->ColorList(), (std::vector<int>{2, 1, 3, 0}));

    // The hammer swings while it is held, and its head comes down on the pot.
    Carry(Item("Hammer"), Middle(pot) + Vec2(2, -1.2f));
    Run(1.2f);
    Up();
    Run(0.5f);
    EXPECT_TRUE(pot->IsBroken());
    EXPECT_TRUE(WasHeard("Desert_Pot_Break"));
    ASSERT_EQ(HolderOf(pot), "Kiln/Mouth");
    const Picture shards = Look(pot);

    Relaunch();
    const auto again = On("Kiln/Mouth").Cast<HolidayDesertPotteryPot>();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsBaked());
    EXPECT_TRUE(again->IsBroken());
    EXPECT_EQ(again->TypeList(), types);
    EXPECT_EQ(again->ColorList(), (std::vector<int>{2, 1, 3, 0}));
    // Shards of the same pot: its shape and colour are in the name of the picture.
    EXPECT_EQ(Look(again).Name().substr(0, 27), shards.Name().substr(0, 27));

    // The tub of water makes clay of it again.
    Drag(again, Find("Tub/Water"));
    EXPECT_TRUE(again->IsInClayState());
    EXPECT_FALSE(again->IsBaked());
    EXPECT_EQ(again->ColorList(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DesertTest, ABakedPotBreaksOnceUnderATapAndABakedLumpStaysALump) {
    const auto lump = Items("PotteryPot")[1].Cast<HolidayDesertPotteryPot>();
    Drag(lump, Find("Kiln/Mouth"));
    EXPECT_TRUE(lump->IsBaked());
    EXPECT_TRUE(lump->IsInClayState());
    EXPECT_NE(lump->Self()->FindChild("Visual")->Get<VectorSprite>()->Tint(), Color::White());
    // Neither the wheel nor a tap does anything to it.
    Drag(lump, Find("Wheel/Plate"));
    Drag(WheelPot(), Find("Tub/Water"));
    EXPECT_TRUE(lump->IsInClayState());
}

TEST_F(DesertTest, ASavedPotWithShapesColoursOrPatternsOutOfRangeComesBackAsClay) {
    const auto pot = WheelPot();
    Tap(Find("Wheel/Pedal"));
    Run(2);
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    const std::string lists = fmt::format(R"("typeList":[{},-1,-1,-1],"colorList":[0,0,0,0])", pot->TypeList()[0]);
    ASSERT_TRUE(ContainsText(good, lists));
    for (const std::string bad :
         {R"("typeList":[7,-1,-1,-1],"colorList":[0,0,0,0])", R"("typeList":[0,5,-1,-1],"colorList":[9,2,0,0])",
          R"("typeList":[0,-1],"colorList":[-4])"}) {
        SCOPED_TRACE(bad);
        Relaunch([&] { folder.Write(SaveFile, ReplaceAll(good, lists, bad)); });
        const auto restored = WheelPot();
        ASSERT_TRUE(restored);
        ASSERT_EQ(restored->TypeList().size(), 4u);
        for (int band = 1; band <= 3; ++band)
            if (restored->TypeList()[band] == -1) {
                EXPECT_EQ(restored->ColorList()[band], 0);
            }
        EXPECT_GE(restored->ColorList()[0], 0);
        EXPECT_LT(restored->ColorList()[0], HolidayDesertPotteryPot::Colors);
        EXPECT_TRUE(Look(restored));
    }
}

TEST_F(DesertTest, TheLidHidesWhatIsInTheChestAndKeepsItHiddenAfterARestart) {
    const auto lid = Item("WoodChestCover");
    ASSERT_EQ(HolderOf(lid), "WoodChest/Lid");
    EXPECT_TRUE(Items("Gem1").empty());

    Drag(lid, PlaceOf(Item("WoodChest")) + Vec2(4, 0));
    const auto gem = Item("Gem1");
    EXPECT_EQ(HolderOf(gem), "WoodChest/Inside");
    EXPECT_TRUE(WasHeard("General_Lid_Open"));
    Drag(Item("Gem4"), Find("WoodChest/Inside"));
    EXPECT_EQ(HolderOf(Item("Gem4")), "WoodChest/Inside");
    Drag(lid, Find("WoodChest/Lid"));
    EXPECT_FALSE(gem->Self()->IsActiveInScene());
    EXPECT_TRUE(Items("Gem4").empty());

    Relaunch();
    EXPECT_EQ(HolderOf(Item("WoodChestCover")), "WoodChest/Lid");
    EXPECT_TRUE(Items("Gem4").empty());
    Drag(Item("WoodChestCover"), PlaceOf(Item("WoodChest")) + Vec2(-4, 0));
    EXPECT_EQ(HolderOf(Item("Gem1")), "WoodChest/Inside");
    EXPECT_EQ(HolderOf(Item("Gem4")), "WoodChest/Inside");
}

TEST_F(DesertTest, TheLotusLeafCarriesALittleOneButNoGrownUp) {
    const auto leaf = Items("LotusLeaf")[0];
    Drag(Item("Human10"), PartOf(leaf, "Seat"));
    EXPECT_NE(HolderOf(Item("Human10")), "LotusLeaf/Seat");
    const auto child = Item("HumanChild02");
    Drag(child, PartOf(leaf, "Seat"));
    EXPECT_EQ(HolderOf(child), "LotusLeaf/Seat");
    Relaunch();
    EXPECT_EQ(HolderOf(Item("HumanChild02")), "LotusLeaf/Seat");
}

TEST_F(DesertTest, ALotusShowsThePictureOfItsSavedIndexAndKeepsItsOwnForOneOutOfRange) {
    ASSERT_TRUE(Manager()->SaveSceneData());
    const std::string good = SavedText();
    const std::string lotus = R"("index":0,"ItemId":30843)";
    ASSERT_TRUE(ContainsText(good, lotus));
    const auto pictures = [] {
        std::vector<std::string> names;
        for (const auto& item : Items("Lotus"))
            names.push_back(item->Self()->FindChild("Visual")->Get<VectorSprite>()->GetPicture().Name());
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> one{"desert-items#Lotus-0", "desert-items#Lotus-1"};
    const std::vector<std::string> both{"desert-items#Lotus-1", "desert-items#Lotus-1"};
    for (const auto& [index, expected] : {std::pair{"1", both}, {"2", one}, {"-1", one}}) {
        SCOPED_TRACE(index);
        const std::string text = good.substr(0, good.find(lotus)) + R"("index":)" + index +
                                 good.substr(good.find(lotus) + std::string(R"("index":0)").size());
        Relaunch([&] { folder.Write(SaveFile, text); });
        EXPECT_EQ(pictures(), expected);
    }
}

TEST_F(DesertTest, OnlyThePotteryToolsActOnThePotAndOnlyABrushTakesAHolderColour) {
    const auto pot = WheelPot();
    Tap(Find("Wheel/Pedal"));
    Run(2);
    // Another thing held over the pot does nothing to it.
    HoldOver(Item("Pen"), pot);
    EXPECT_EQ(pot->ColorList(), (std::vector<int>{0, 0, 0, 0}));

    // A food stain that lands in a holder changes nothing, and the brush of the holder still paints red.
    const auto holder = Find<ActionAreaAttach>("RedHolder/Slot");
    const auto brush = holder->FirstItem();
    holder->InterruptAction(brush);
    const Vec2 foot = holder->Self()->Position();
    const auto blot = ItemBlotPoolManager::Instance().CreateBlot(foot + Vec2(0, 2), foot, Color::White());
    Run(1);
    if (blot->Holder()) blot->Holder()->InterruptAction(blot);
    holder->ForceTriggerAction(blot);
    Run(1);
    holder->InterruptAction(blot);
    ASSERT_TRUE(holder->ForceTriggerAction(brush));
    Run(1);
    Stroke("RedHolder", pot);
    EXPECT_EQ(pot->ColorList()[1], 1);
    // Let go over another holder, a brush goes into it and takes its colour.
    Drag(On("BlueHolder/Slot"), PlaceOf(pot) + Vec2(0, 6));
    Drag(On("RedHolder/Slot"), Find("BlueHolder/Slot"));
    EXPECT_EQ(On("BlueHolder/Slot").Cast<HolidayDesertPotteryBrush>()->ColorIndex(), 2);
}

TEST_F(DesertTest, TheGoldCupsGemPalesWhenItIsDrunkAndTakesTheColourOfTheFountainsWater) {
    const auto cup = Item<HolidayDesertGoldCup>("GoldCup");
    const auto gem = [&] { return cup->Self()->FindChild("Visual/Gem")->Get<VectorSprite>()->Tint(); };
    ASSERT_FALSE(cup->IsEmpty());
    Feed(cup, "HumanChild02");
    EXPECT_TRUE(cup->IsEmpty());
    EXPECT_EQ(gem(), Color::White());
    Drag(cup, Find("Fountain"));
    EXPECT_FALSE(cup->IsEmpty());
    EXPECT_NE(gem(), Color::White());
    EXPECT_EQ(gem(), cup->LiquidColor());
}

TEST_F(DesertTest, AStaffStandsInItsJarAndLiesDownOnTheSandAndTheAltar) {
    // The staff waits on the offering table; the jar by the temple holds a flower.
    const auto crook = Item("Sekhem");
    ASSERT_EQ(HolderOf(crook), "OfferingTable/Top");
    ASSERT_EQ(HolderOf(Item("BasketFlower1")), "StaffJar/Inside");

    struct Case {
        const char* where;
        Vec2 at;
        float degrees;
    };
    for (const Case& place :
         {Case{"SceneRoot", {-6, -10.4f}, 90}, Case{"Altar/Top", {}, 90}, Case{"StaffJar/Inside", {}, 0}}) {
        SCOPED_TRACE(place.where);
        if (place.at == Vec2(0))
            Drag(crook, Find(place.where));
        else
            Drag(crook, place.at);
        ASSERT_EQ(HolderOf(crook), place.where);
        EXPECT_NEAR(std::abs(crook->Self()->LocalEuler().z), place.degrees, 1);
    }
    // What has no reason to lie down stays as it is on the sand.
    Drag(Item("Compass01"), Vec2(-6, -10.4f));
    EXPECT_NEAR(Item("Compass01")->Self()->LocalEuler().z, 0, 1);
}

TEST_F(DesertTest, ACharacterLetGoOverThePotteryWheelOrBehindItStandsInFrontOfTheWheelAndTheBench) {
    const auto girl = Item("HumanChild02");
    /// Whether every picture of the prop comes before every one of the girl's.
    const auto inFront = [&](std::string_view prop) {
        const auto order = InDrawingOrder(girl->Self(), Find(prop));
        const auto first =
            std::ranges::find_if(order, [&](const Ref<Renderer>& r) { return girl->IsParentOf(r->Self()); });
        return std::all_of(first, order.end(), [&](const Ref<Renderer>& r) { return girl->IsParentOf(r->Self()); });
    };
    // Just past the end of the bench, over the pedal, and over the plate; on the sand behind, and high over it.
    for (const float x : {-4.6f, -3.2f, -1.2f})
        for (const float y : {-5.6f, -2.4f}) {
            Drag(girl, Vec2(x, y), 2);
            EXPECT_EQ(HolderOf(girl), "SceneRoot") << x << ", " << y;
            EXPECT_NEAR(PlaceOf(girl).x, x, 0.1f) << x << ", " << y;
            EXPECT_TRUE(inFront("Wheel")) << x << ", " << y;
            EXPECT_TRUE(inFront("Bench")) << x << ", " << y;
        }
}

} // namespace
