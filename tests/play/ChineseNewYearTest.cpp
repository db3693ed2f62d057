/*
 * Plays the New Year street through touches: making and serving dumplings, lighting lanterns and
 * fireworks, and filling lucky bags. The fixture finds items by the place that holds them or by
 * their saved id, and carries stuffing from the bowl with a simulated finger. Most tests change
 * something, relaunch, and compare what comes back with what was there before. Items are looked up
 * again after a relaunch, so anything needed for that, such as an id or a picture, has to be noted
 * beforehand.
 */
#include "areas/street/new_year/StreetDumplingStuffing.h"
#include "areas/street/new_year/StreetDumplingStuffingBowl.h"
#include "areas/street/new_year/StreetDumplingWrapper.h"
#include "areas/street/new_year/StreetFirecrackersLantern.h"
#include "areas/street/new_year/StreetFireworks.h"
#include "areas/street/new_year/StreetLantern.h"
#include "areas/street/new_year/StreetLuckyBag.h"
#include "common/drag/QZDrag2D.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"

namespace {

class ChineseNewYearTest : public LocationTest {
protected:
    static Ref<StreetDumplingStuffingBowl> Bowl() { return Item<StreetDumplingStuffingBowl>("DumplingStuffingBowl"); }
    /// The first of that kind that lies where it is named.
    template <class T = ItemDraggable> static Ref<T> ItemOn(std::string_view name, std::string_view holder) {
        const auto items = Items(name);
        // Compares the name of each item's holder, such as "Stall/Top", with the wanted one.
        // Several items share a name here, so the place is what tells them apart.
        const auto found = std::ranges::find(items, holder, &HolderOf);
        // Throws rather than returning null, so a missing item ends the test with its name and
        // place in the message.
        if (found == items.end()) throw std::runtime_error(fmt::format("no {} on {}", name, holder));
        return found->template Cast<T>();
    }
    // Finds the same item on both sides of a relaunch, when its name or place alone could fit
    // another one. An unknown id throws.
    template <class T = ItemDraggable> static Ref<T> WithId(const std::string& id) {
        const auto items = Items();
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->UniqueDataID() == id; });
        if (found == items.end()) throw std::runtime_error("no item " + id);
        return found->template Cast<T>();
    }
    static Picture LookOf(Ref<ItemDraggable> item) { return item->GetInChildren<VectorSprite>()->GetPicture(); }
    // Inactive objects are searched as well, so an effect that is switched off answers false
    // instead of not being found.
    static bool IsEmitting(Ref<ItemDraggable> item) {
        return item->GetInChildren<EffectController>(Inactive::Include)->IsEmitting();
    }
    // The heap shrinks as portions leave it: x is 1 with 10 portions and 0.94 with 9.
    static float HeapScale() { return Find("DumplingStuffingBowl/Heap")->LocalScale().x; }

    /// A finger on the heap takes a portion, and carries it on to the point.
    Ref<ItemDraggable> TakeAPortionTo(Vec2 to) {
        // The bowl is brought into view first, so that the touch lands on it.
        LookAt(PlaceOf(Bowl()));
        Down(Find("DumplingStuffingBowl/Heap")->Position() + Vec3(0, 1.1f, 0));
        const auto portions = Items("DumplingStuffing");
        // Other portions may lie about in the street, so the new one is known by being dragged at
        // this moment.
        const auto taken =
            std::ranges::find_if(portions, [](const auto& portion) { return portion->Drag()->IsDragging(); });
        // Nothing came along with the finger. It is lifted before returning, or the next touch
        // would start with one still down.
        if (taken == portions.end()) {
            Up();
            return nullptr;
        }
        const Ref<ItemDraggable> portion = *taken;
        // The start point is read afresh in each frame, so this is no even glide: at frame 15 the
        // finger covers half of what is left, and at frame 30 the factor is 1 and it stands
        // exactly on the target. Dividing by 30.f keeps the fraction from being cut to 0.
        for (int frame = 1; frame <= 30; ++frame) Move(glm::mix(PlaceOf(portion), to, frame / 30.f));
        Up();
        Run(1.5f);
        return portion;
    }
};

TEST_F(ChineseNewYearTest, ADumplingIsMadeFromThBowlServedOnAPlateAndKeepsItsLookAcrossARestart) {
    Enter("ChineseNewYear");
    EXPECT_EQ(Bowl()->PortionCount(), 10);
    EXPECT_FLOAT_EQ(HeapScale(), 1);

    const auto wrapper = ItemOn<StreetDumplingWrapper>("DumplingWrapper", "Stall/Top");
    const Ref<ItemDraggable> portion = TakeAPortionTo(Vec2(PartOf(wrapper, "Combination")->Position()));
    ASSERT_NE(portion, nullptr);
    EXPECT_EQ(portion->Holder()->Self(), PartOf(wrapper, "Combination"));
    EXPECT_TRUE(WasHeard("CreateFood"));
    EXPECT_EQ(Bowl()->PortionCount(), 9);
    // One portion out of ten is gone, so the scale is one step below full. The same two numbers
    // must return after the relaunch.
    EXPECT_FLOAT_EQ(HeapScale(), 0.94f);
    const Picture dumpling = LookOf(wrapper);
    // A bare wrapper's picture, "food#DumplingWrapper", begins with the same letters, so the
    // prefix alone would pass without any stuffing. The next check rules that out.
    EXPECT_TRUE(dumpling.Name().starts_with("food#Dumpling")) << dumpling.Name();
    EXPECT_NE(dumpling.Name(), "food#DumplingWrapper");

    // Served: a plate with food on it takes no spoon, nor a drumstick.
    const auto plate = ItemOn("DumplingPlate", "DiningTable/Top");
    Drag(wrapper, PartOf(plate, "Top"));
    ASSERT_EQ(HolderOf(wrapper), "DumplingPlate/Top");
    // Only asks the area whether it would take the drumstick; nothing is moved.
    EXPECT_FALSE(PartOf(plate, "Top")->Get<ActionAreaAttach>()->CanItemTriggerArea(Item("Drumstick"), false));

    Relaunch();
    const auto served = ItemOn<StreetDumplingWrapper>("DumplingWrapper", "DumplingPlate/Top");
    // The whole picture is compared with the one noted earlier, so a different dumpling would fail
    // too.
    EXPECT_EQ(LookOf(served), dumpling);
    EXPECT_EQ(Bowl()->PortionCount(), 9);
    EXPECT_FLOAT_EQ(HeapScale(), 0.94f);
}

TEST_F(ChineseNewYearTest, ASavedPictureThatIsNoLongerThereShowsTheFirstDumpling) {
    Enter("ChineseNewYear");
    const auto wrapper = ItemOn<StreetDumplingWrapper>("DumplingWrapper", "Stall/Top");
    // The wrapper has to become a dumpling first, so that there is a chosen picture in the save to
    // spoil.
    ASSERT_NE(TakeAPortionTo(Vec2(PartOf(wrapper, "Combination")->Position())), nullptr);
    const std::string id = wrapper->UniqueDataID();
    // Edits the save during the relaunch, before it is read back. A failed ASSERT in here leaves
    // only the lambda, so the save stays as it was and the checks below still run.
    Relaunch([&] {
        const std::string text = SavedText();
        const std::size_t at = text.find("\"" + id + "\"");
        ASSERT_NE(at, std::string::npos);
        // Goes back from the id to the nearest opening brace and searches forward from there, so
        // the field is found whether it stands before or after the id in its object.
        const std::size_t field = text.find("\"foodSVGIndex\"", text.rfind('{', at));
        ASSERT_NE(field, std::string::npos);
        const std::size_t value = text.find_first_of("0123456789", field);
        // Swaps just the run of digits: a value of 3 becomes 99, and everything around it is
        // written back unchanged.
        folder.Write(SaveFile, text.substr(0, value) + "99" + text.substr(text.find_first_not_of("0123456789", value)));
    });
    const auto restored = ItemOn<StreetDumplingWrapper>("DumplingWrapper", "Stall/Top");
    EXPECT_EQ(LookOf(restored).Name(), "food#Dumpling");
    // Index 99 names no picture, so the wrapper falls back to index 0 and the picture that belongs
    // to it.
    EXPECT_EQ(restored->FoodSVGIndex(), 0);
}

TEST_F(ChineseNewYearTest, AWrapperCarriesEitherStuffingOrAnotherWrapper) {
    Enter("ChineseNewYear");
    std::vector<Ref<StreetDumplingWrapper>> onStall;
    for (const auto& wrapper : Items("DumplingWrapper"))
        if (HolderOf(wrapper) == "Stall/Top") onStall.push_back(wrapper.Cast<StreetDumplingWrapper>());
    // Fatal, because both entries are indexed next. Which of the two becomes the bottom one does
    // not matter.
    ASSERT_EQ(onStall.size(), 2u);
    const auto bottom = onStall[0];
    const auto top = onStall[1];
    // Dropped on open ground, the portion ends up under the scene root and can serve as a base
    // itself later on.
    const auto portion = TakeAPortionTo({-14.2, -11.4}).Cast<StreetDumplingStuffing>();
    ASSERT_EQ(HolderOf(portion), "SceneRoot");
    const auto areaOf = [](Ref<ItemDraggable> item, std::string_view name) {
        return PartOf(item, name)->Get<ActionArea>();
    };

    Drag(top, PartOf(bottom, "WrapperSlot"));
    ASSERT_EQ(HolderOf(top), "DumplingWrapper/WrapperSlot");
    EXPECT_TRUE(bottom->IsStacked());
    // A stacked wrapper is closed to stuffing from both sides: its own area goes inactive, and the
    // loose portion's area refuses it.
    EXPECT_EQ(areaOf(bottom, "Combination")->CurrentState(), ObjectState::InActive);
    EXPECT_FALSE(areaOf(portion, "Combination")->CanItemTriggerArea(bottom, true));
    Drag(top, Vec2(-24, -11));
    EXPECT_FALSE(bottom->IsStacked());
    EXPECT_EQ(areaOf(bottom, "Combination")->CurrentState(), ObjectState::Active);

    // A wrapper laid on the portion makes a dumpling of them, which no other wrapper takes in.
    Drag(top, PartOf(portion, "Combination"));
    ASSERT_TRUE(portion->IsCombineSlotTaken()) << HolderOf(top);
    EXPECT_TRUE(LookOf(portion).Name().starts_with("food#Dumpling"));
    // The bottom wrapper is free and active again by now, so the refusal comes from the portion
    // already having a wrapper.
    EXPECT_FALSE(areaOf(bottom, "Combination")->CanItemTriggerArea(portion, true));

    // A wrapper with stuffing in it takes no wrapper on top.
    ASSERT_NE(TakeAPortionTo(Vec2(PartOf(bottom, "Combination")->Position())), nullptr);
    EXPECT_EQ(areaOf(bottom, "WrapperSlot")->CurrentState(), ObjectState::InActive);
}

TEST_F(ChineseNewYearTest, LanternsFirecrackersAndSparklersStayLitAcrossARestartAndFireworksOnlyGoOff) {
    Enter("ChineseNewYear");
    const auto lantern = ItemOn<StreetLantern>("Lantern", "SceneRoot");
    // The starting state is read instead of assumed, and the later checks follow from it:
    // whichever way the tap turned the lantern must survive the relaunch.
    const bool wasLit = lantern->IsLighten();
    Tap(lantern->Self());
    EXPECT_NE(lantern->IsLighten(), wasLit);
    EXPECT_TRUE(WasHeard(wasLit ? "NewYear_Lantern_Off" : "NewYear_Lantern_On"));
    const auto crackers = ItemOn<StreetFirecrackersLantern>("FirecrackersLantern", "SceneRoot");
    Tap(crackers->Self());
    Run(0.3f);
    EXPECT_TRUE(IsEmitting(crackers));
    EXPECT_TRUE(WasHeard("NewYear_Firecrackers"));
    const auto sparkler = ItemOn<StreetSparkler>("Sparkler", "SceneRoot");
    Tap(sparkler->Self());
    Run(0.3f);
    EXPECT_TRUE(sparkler->IsLighted());
    EXPECT_TRUE(IsEmitting(sparkler));

    const auto fireworks = ItemOn<StreetFireworks>("Fireworks", "SceneRoot");
    Tap(fireworks->Self());
    EXPECT_TRUE(WasHeard("NewYear_Fireworks"));
    Tap(fireworks->Self());
    // The second tap comes while the first show is still going and starts nothing. After six
    // seconds the fireworks can be set off again.
    EXPECT_FALSE(WasHeard("NewYear_Fireworks"));
    EXPECT_FALSE(fireworks->IsLighted());
    Run(6);
    Tap(fireworks->Self());
    EXPECT_TRUE(WasHeard("NewYear_Fireworks"));

    const std::string lanternId = lantern->UniqueDataID(), crackersId = crackers->UniqueDataID(),
                      sparklerId = sparkler->UniqueDataID(), fireworksId = fireworks->UniqueDataID();
    Relaunch();
    Run(0.5f);
    EXPECT_NE(WithId<StreetLantern>(lanternId)->IsLighten(), wasLit);
    // Loading the lantern's state must not sound like a child switching it on.
    EXPECT_FALSE(WasHeard("NewYear_Lantern_On"));
    EXPECT_TRUE(IsEmitting(WithId(crackersId)));
    EXPECT_TRUE(WithId<StreetSparkler>(sparklerId)->IsLighted());
    EXPECT_TRUE(IsEmitting(WithId(sparklerId)));
    // They were set off just before the relaunch, yet come back unlit, unlike the sparkler.
    EXPECT_FALSE(WithId<StreetFireworks>(fireworksId)->IsLighted());
}

TEST_F(ChineseNewYearTest, ALuckyBagClosesOverWhatIsPutInAndATapOpensItAgain) {
    Enter("ChineseNewYear");
    const auto full = ItemOn<StreetLuckyBag>("LuckyBag", "ShopCounter/Top");
    // Picks the other bag: if the full one comes first, the bag at index 1 is taken, otherwise the
    // one at index 0.
    const auto empty =
        Items("LuckyBag").at(0) == full ? Item<StreetLuckyBag>("LuckyBag", 1) : Item<StreetLuckyBag>("LuckyBag");
    EXPECT_TRUE(empty->IsOpened());
    EXPECT_FALSE(full->IsOpened());

    const auto coin = ItemOn("CNY_Coin", "SceneRoot");
    Drag(coin, PartOf(empty, "Inside"));
    ASSERT_EQ(HolderOf(coin), "LuckyBag/Inside");
    EXPECT_FALSE(empty->IsOpened());
    // The closed bag hides the coin in it; opening the bag brings it back to the active state.
    EXPECT_EQ(coin->CurrentState(), ObjectState::InActiveAndHiding);
    Tap(empty->Self());
    EXPECT_TRUE(empty->IsOpened());
    EXPECT_EQ(coin->CurrentState(), ObjectState::Active);
    Run(1);
    Tap(empty->Self());
    // A tap opens but does not toggle, so an open bag stays open. In this test it closed when the
    // coin went in.
    EXPECT_TRUE(empty->IsOpened());

    Relaunch();
    // The bag that was open at the relaunch comes back closed as well.
    for (const auto& bag : Items("LuckyBag")) EXPECT_FALSE(bag.Cast<StreetLuckyBag>()->IsOpened());
}

} // namespace
