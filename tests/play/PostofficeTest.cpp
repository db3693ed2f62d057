// A trip to the post office: a parcel weighed and stamped, a letter posted, a present unwrapped.

#include "engine/animation/ClipPlayer.h"
#include "support/LocationTest.h"

namespace {

// Plays one visit to the location through drags and taps, judging each step by where items end up,
// how many remain and which sounds were heard, then relaunches to see what lasts.
class PostofficeTest : public LocationTest {
protected:
    // Runs before the test body, so paths such as Counter/Stamp are looked up with the location
    // already entered.
    void SetUp() override { Enter("Postoffice"); }
};

// Counts are compared with ones taken just before each act, not with fixed numbers: with three
// wrapped parcels, `before` is 3 and both later checks want 2. After the relaunch the pan is still
// occupied and the present still unwrapped, while the letter count returns to its starting value.
TEST_F(PostofficeTest, AParcelIsWeighedAndStampedALetterPostedAndAPresentUnwrapped) {
    const auto needle = Find("Counter/Scales/Needle")->Get<ClipPlayer>();
    Drag(Item("Parcel"), Find("Counter/Scales/Pan"), 0.5f);
    EXPECT_EQ(HolderOf(Item("Parcel")), "Scales/Pan");
    EXPECT_TRUE(WasHeard("General_Ding"));
    EXPECT_TRUE(needle->IsPlaying("weigh"));
    TapAndWait("Counter/Stamp");
    EXPECT_TRUE(WasHeard("Post_Stamp"));

    const auto letter = On("Pigeonholes/A1");
    const auto letters = Items("Letter").size();
    Drag(letter, Find("Postbox/Inside"), 2);
    EXPECT_EQ(Items("Letter").size(), letters - 1) << "posted, and out of sight";
    EXPECT_TRUE(WasHeard("Post_Letter"));
    Drag(Item("Cookie"), Find("Postbox/Inside"));
    EXPECT_EQ(Items("Cookie").size(), 1u) << "only letters go into the postbox";
    const auto wrapped = [] { return std::ranges::count_if(Items("Parcel"), [](auto p) { return p->IsWrapped(); }); };
    const auto before = wrapped();

    const auto present = On("ParcelShelf/Top");
    ASSERT_TRUE(present->IsWrapped());
    Tap(present->Self());
    Run(1);
    EXPECT_FALSE(present->IsWrapped());
    EXPECT_TRUE(WasHeard("Wrapping"));

    EXPECT_EQ(wrapped(), before - 1);

    Relaunch();
    EXPECT_TRUE(On("Counter/Scales/Pan"));
    EXPECT_EQ(Items("Letter").size(), letters) << "the posted letter is back";
    EXPECT_EQ(wrapped(), before - 1);
}

} // namespace
