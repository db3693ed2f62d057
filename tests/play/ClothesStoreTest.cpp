// A visit to the clothes store: a costume from the rail, a hat and glasses from the shelves, a turn in the changing
// room, and the same outfit the next time.

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/wearables/ItemGlasses.h"
#include "content/items/wearables/ItemHat.h"
#include "content/items/wearables/ItemWearable.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "support/LocationTest.h"

namespace {

class ClothesStoreTest : public LocationTest {
protected:
    void SetUp() override { Enter("ClothesStore"); }

    // Goes through every item and returns the first of type T that passes the test. As gives null
    // for other types, so the predicate is never called with one. T must be named by the caller,
    // since a lambda does not let it be deduced through std::function.
    template <class T> static Ref<T> First(const std::function<bool(Ref<T>)>& fits) {
        for (const Ref<ItemDraggable>& item : Items())
            if (const auto kind = item.As<T>(); kind && fits(kind)) return kind;
        throw std::runtime_error("no such thing");
    }
};

TEST_F(ClothesStoreTest, ASheepDressedFromTheRailWithAHatAndGlassesKeepsItAllAfterTheChangingRoom) {
    const auto sheep = Item<Animal>("Sheep");
    const auto gown = On("Rack1/Left").Cast<ItemWearable>();
    // Noted from the gown before it is worn; afterwards the costume is read from the sheep's
    // visual instead.
    const AnimalCostumeType costume = gown->CostumeType();
    Drag(gown, sheep->ClothesArea()->Self());
    EXPECT_EQ(sheep->GetAnimalVisual()->GetAnimalCostumeType(), costume);

    // Hat and glasses are chosen by type number, as those numbers are what the relaunched sheep is
    // checked against.
    const auto crown = First<ItemHat>([](Ref<ItemHat> hat) { return hat->HatType() == 4; });
    Drag(crown, sheep->HatArea()->Self());
    EXPECT_EQ(crown->Holder(), sheep->HatArea()) << HolderOf(crown);
    const auto glasses = First<ItemGlasses>([](Ref<ItemGlasses> pair) { return pair->GlassType() == 3; });
    Drag(glasses, sheep->GlassesArea()->Self());
    EXPECT_EQ(glasses->Holder(), sheep->GlassesArea()) << HolderOf(glasses);

    Drag(sheep, Find("ChangingRoom/Bench"), 3);
    EXPECT_EQ(HolderOf(sheep), "ChangingRoom/Bench");
    Tap(Find("ChangingRoom/Curtain"));
    Run(1);
    EXPECT_TRUE(WasHeard("General_Curtain"));

    // The sheep and what it wears are looked up afresh from here on.
    Relaunch();
    const auto dressed = Item<Animal>("Sheep");
    EXPECT_EQ(HolderOf(dressed), "ChangingRoom/Bench");
    EXPECT_EQ(dressed->GetAnimalVisual()->GetAnimalCostumeType(), costume);
    // Fatal, because the next line casts the item and reads its type, which needs one to be there.
    ASSERT_TRUE(dressed->HatArea()->FirstItem());
    EXPECT_EQ(dressed->HatArea()->FirstItem().Cast<ItemHat>()->HatType(), 4);
    ASSERT_TRUE(dressed->GlassesArea()->FirstItem());
    EXPECT_EQ(dressed->GlassesArea()->FirstItem().Cast<ItemGlasses>()->GlassType(), 3);
}

} // namespace
