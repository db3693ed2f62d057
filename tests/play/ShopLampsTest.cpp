// The ceiling lamps of the mall and its shops: drawn on the screen, and switched by a tap on the lamp, not beside it.

#include "content/props/daynight/DayNightController.h"
#include "content/props/lights/OddmereLight.h"
#include "core/camera/CameraController.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

// Checks the ceiling lamps of several locations, entering the one named by the parameter and going
// through the lamps found there. The first suite compares a lamp's drawn box with its touch box,
// then taps below it and on it. The second, LampGlowTest, sets the time to night and compares the
// glow with the lamp's state.
class ShopLampsTest : public LocationTest, public testing::WithParamInterface<std::string> {};

TEST_P(ShopLampsTest, EachLampIsDrawnWhereATapSwitchesItAndATapBelowItLeavesItBe) {
    Enter(GetParam());
    const auto lamps = Object::FindAll<OddmereLight>();
    ASSERT_GE(lamps.size(), 3u);
    const auto view = Manager()->GetCameraController()->MainCamera();
    for (const auto& lamp : lamps) {
        SCOPED_TRACE(lamp->Self()->Path());
        const Rect touch = lamp->Self()->Get<Collider>()->Bounds();
        const Rect drawn = lamp->Self()->Get<VectorSprite>()->WorldBounds();
        EXPECT_TRUE(drawn.Contains(touch.Center()));
        LookAt(touch.Center());
        Run(0.5f);
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}.Contains(view->WorldToViewport(drawn.Center()))));

        const bool wasOn = lamp->Info().On;
        // Beside the lamp means 1.2 below its touch box: with the bottom edge at 5 the finger
        // comes down at 3.8.
        Down({touch.Center().x, touch.min.y - 1.2f});
        Up();
        Run(0.5f);
        EXPECT_EQ(lamp->Info().On, wasOn);

        WasHeard("");
        Tap(lamp->Self());
        Run(0.5f);
        EXPECT_NE(lamp->Info().On, wasOn);
        EXPECT_TRUE(WasHeard(wasOn ? "General_Light_Off" : "General_Light_On"));
    }
}

// The location's name becomes the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ShopLampsTest, testing::Values("HairSalon", "ClothesStore", "ToyStore", "ShoppingMall"),
                         [](const auto& info) { return info.param; });

class LampGlowTest : public LocationTest, public testing::WithParamInterface<std::string> {};

// By night a lit lamp warms the wall around it; a lamp that is out casts nothing.
TEST_P(LampGlowTest, ALampThatIsOutCastsNoGlowByNight) {
    Enter(GetParam());
    Manager()->GetDayNightController()->SetTimeState(TimeState::Night);
    Run(0.5f);
    int glowing = 0;
    for (const auto& lamp : Object::FindAll<OddmereLight>()) {
        const Ref<Object> glow = lamp->Self()->FindChild("Lit/Night");
        // A lamp without a night glow is passed over; the count at the end makes sure that at
        // least three had one.
        if (!glow) continue;
        SCOPED_TRACE(lamp->Self()->Path());
        ++glowing;
        const auto drawn = [&] { return glow->Get<VectorSprite>()->IsActiveAndEnabled(); };
        // Two taps with a check before each and one after them cover both states, whichever the
        // lamp starts in.
        for (int tap = 0; tap < 2; ++tap) {
            EXPECT_EQ(drawn(), lamp->Info().On);
            Tap(lamp->Self());
            Run(0.5f);
        }
        EXPECT_EQ(drawn(), lamp->Info().On);
    }
    EXPECT_GE(glowing, 3);
}

INSTANTIATE_TEST_SUITE_P(, LampGlowTest, testing::Values("ToyStore", "Cinema", "PlayGround"),
                         [](const auto& info) { return info.param; });

} // namespace
