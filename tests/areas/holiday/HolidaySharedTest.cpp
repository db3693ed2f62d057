/*
 * Exercises the splash pool, the one-time slot, the camera glide and the compass, all on one small
 * deck that each test enters itself. The deck text also does the wiring: it gives the pool its
 * size of 2, puts a book on the hook from the start and sends a touch on the blocker to the glide.
 * Timed effects are checked partway and again after they must have ended.
 */
#include "areas/holiday/shared/CameraTweenerController.h"
#include "areas/holiday/shared/HolidaySplashEffect.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/camera/CameraController.h"
#include "engine/drawing/ParticleSystem.h"
#include "support/LocationTest.h"

namespace {

class HolidaySharedTest : public LocationTest {
protected:
    void EnterDeck() {
        EnterInline(R"(
from: location
span: 90
props:
  Splashes: {HolidaySplashEffect: {effectPrefab: fx-splash, poolSize: 2}}
  Rack:
    from: prop
    at: [-6, -9]
    children:
      Hook: {from: slot, at: [0, 2], ActionAreaAttachSlotOneTimeUse: {}}
  Glide:
    CameraTweenerController: {cameraController: CameraController, block: Blocker}
    children:
      Blocker: {from: touch-box, active: false, rect: [-40, -20, 40, 20], on: {OnTouch: Glide.OnBlockTouch}}
start:
  - {book: Books02, on: Rack/Hook}
  - {book: Books01, at: [4, -9]}
  - {item: ShipCompass, at: [8, -9]}
)",
                    "Ship");
    }
    static Ref<HolidaySplashEffect> Splashes() { return Find<HolidaySplashEffect>("Splashes"); }
    // Counts hidden systems as well, but only those below Splashes. A splash that was moved under
    // another object is not in this number.
    static int Playing() {
        int count = 0;
        for (const auto& system : Find("Splashes")->GetAllInChildren<ParticleSystem>(Inactive::Include))
            count += system->IsPlaying() ? 1 : 0;
        return count;
    }
};

TEST_F(HolidaySharedTest, TheSplashPoolGrowsToItsSizeDropsRequestsWhileAllPlayAndForgetsSplashesThatAreGone) {
    EnterDeck();
    Splashes()->PlayEffect(Vec3(0, -8, 0), {}, SortingLayer::Range_02, 5);
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));
    Splashes()->PlayEffect(Vec3(2, -8, 0), {}, SortingLayer::Range_02, 5);
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));
    // Both places are busy now, so this request is dropped: no sound, and the pool stays at 2. The
    // two earlier questions used up the earlier sounds, so this answer is about the third request
    // alone.
    Splashes()->PlayEffect(Vec3(4, -8, 0), {}, SortingLayer::Range_02, 5);
    EXPECT_FALSE(WasHeard("SwimmingPool_WaterSplash"));
    EXPECT_EQ(Splashes()->PoolCount(), 2);
    EXPECT_EQ(Playing(), 2);

    Run(2);
    EXPECT_EQ(Playing(), 0);
    const Ref<Object> bucket = Make("{}", Find("SceneRoot"));
    // The first splashes have ended, so one is used again and the count stays at 2. Given a
    // parent, it moves under that object and takes the layer and order passed here.
    Splashes()->PlayEffect(Vec3(0, -8, 0), bucket, SortingLayer::Range_02, 5);
    EXPECT_EQ(Splashes()->PoolCount(), 2);
    EXPECT_TRUE(WasHeard("SwimmingPool_WaterSplash"));
    const auto moved = bucket->GetInChildren<ParticleSystem>(Inactive::Include);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetSortingLayer(), SortingLayer::Range_02);
    EXPECT_EQ(moved->Order(), 5);

    // The splash went with the object that it played under; the pool makes a new one in its place.
    bucket->Destroy();
    Step();
    // Two requests are needed to show the replacement: one can use the splash that survived, the
    // other needs a new one, and 1 + 1 gives 2 again.
    Splashes()->PlayEffect(Vec3(0, -8, 0), {}, SortingLayer::Range_02, 5);
    Splashes()->PlayEffect(Vec3(0, -8, 0), {}, SortingLayer::Range_02, 5);
    EXPECT_EQ(Splashes()->PoolCount(), 2);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(HolidaySharedTest, AOneTimePlaceGivesUpWhatItStartedWithAndTakesNothingBack) {
    EnterDeck();
    // Both books go by the same name, so the index picks one; the assertion makes sure that it is
    // the one on the hook.
    const auto book = Item("ItemBook", 0);
    ASSERT_EQ(HolderOf(book), "Rack/Hook");
    Drag(book, Vec2(-2, -9));
    EXPECT_EQ(HolderOf(book), "SceneRoot");
    Drag(book, Find("Rack/Hook"));
    EXPECT_NE(HolderOf(book), "Rack/Hook");

    // The start list would put the book back on the hook. Finding it on the scene root shows that
    // the save was used instead.
    Relaunch();
    EXPECT_EQ(HolderOf(Item("ItemBook", 0)), "SceneRoot");
}

TEST_F(HolidaySharedTest, TheCameraGlidesOnlyOnceTheSceneIsReadyAndATouchOnTheBlockerStopsItWhereItIs) {
    EnterDeck();
    const auto glide = Find<CameraTweenerController>("Glide");
    const auto target = Manager()->GetCameraController()->GetCameraTarget();
    const auto blocker = Find("Glide")->FindChild("Blocker");
    const float startY = target->Position().y;
    // The goal has y 50, yet the height must not change: the glide moves the camera target
    // sideways only.
    glide->MoveCamera(Vec3(30, 50, 0), 2, Ease::Linear);
    EXPECT_TRUE(blocker->IsActiveSelf());
    Run(1);
    // A second glide while the first runs is ignored.
    glide->MoveCamera(Vec3(-30, 0, 0), 0.1f, Ease::Linear);
    Run(0.2f);
    // After 1.2 of 2 seconds a linear glide from 0 to 30 would be at 18. Had the second call been
    // taken, it would have reached -30 by now.
    const float halfway = target->Position().x;
    EXPECT_GT(halfway, 5);
    EXPECT_FLOAT_EQ(target->Position().y, startY);

    Tap(blocker);
    EXPECT_FALSE(blocker->IsActiveSelf());
    EXPECT_FALSE(glide->IsMoving());
    const float stopped = target->Position().x;
    // The glide had about 0.8 seconds left, so a full second would show it if it were still
    // running.
    Run(1);
    EXPECT_FLOAT_EQ(target->Position().x, stopped);

    // A glide of no length arrives at once and takes the blocker away.
    glide->MoveCamera(Vec3(-10, 0, 0), 0, Ease::Linear);
    Step();
    EXPECT_FLOAT_EQ(target->Position().x, -10);
    EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(HolidaySharedTest, TheCompassNeedleSwingsOnATapAndASecondTapDoesNotRestartIt) {
    EnterDeck();
    const auto needle = Item("ShipCompass")->Self()->GetInChildren<StreetSVGAnimator>(Inactive::Include);
    Tap(Item("ShipCompass")->Self());
    ASSERT_TRUE(needle->IsPlaying());
    Run(0.2f);
    const float progress = needle->Progress();
    Tap(Item("ShipCompass")->Self());
    // A restart would put the progress back near 0, below the value read before the tap. It may be
    // greater because the swing goes on meanwhile.
    EXPECT_GE(needle->Progress(), progress);
    Run(3);
    EXPECT_FALSE(needle->IsPlaying());
}

} // namespace
