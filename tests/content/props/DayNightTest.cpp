/*
 * Turns day into night and back, by a tap in the sky or by calling the controller, and reads the
 * result from the alpha of sprites. The first fixture lists its day and night pictures and has two
 * lamps, whose light sets how dark the masks are. The later tests cover night pictures found by
 * their names, and items that take on the night's colours or keep their own. A change takes time,
 * so tests run about 2.5 before they expect it to be complete.
 */
#include "content/props/daynight/DayNightController.h"

#include "content/props/PropSound.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/VectorSprite.h"
#include "support/ItemTest.h"
#include "support/LocationTest.h"

namespace {

class DayNightTest : public LocationTest {
protected:
    DayNightTest() {
        EnterInline(R"(
from: location
span: 100
children:
  DaySky: {picture: street1-scenery#sky-day}
  NightSky: {picture: street1-scenery#sky-night, order: 1}
  DayNight: {from: day-night, at: [0, -8], dayList: DaySky, nightList: NightSky}
  Lighting: {from: lighting, width: 100, minLightValue: 0.3}
  Small: {from: lamp, picture: house-living#table-lamp, at: [3, -5]}
  Big: {from: lamp, picture: house-living#floor-lamp, at: [9, -5], weight: 3, lit: false}
)");
    }

    static float Alpha(std::string_view path) { return Find<VectorSprite>(path)->Alpha(); }
    static TimeState State() { return Manager()->GetDayNightController()->GetTimeState(); }
    void TapSky() {
        // The x comes from the DayNight object, while the height is that of the sky, near the 10.2
        // at which the moon stands.
        Down(Vec2(Find("DayNight")->Position().x, 9.7f));
        Up();
    }
};

TEST_F(DayNightTest, ATapOnTheSunBringsANightThatLastsUntilTheMoonIsTapped) {
    TapSky();
    Run(1.2f);
    EXPECT_NEAR(Alpha("NightSky"), 0.5f, 0.05f);
    // A touch halfway through the change must not turn it round: 1.2 later it is fully night.
    Manager()->GetDayNightController()->OnTouch();
    Run(1.2f);
    // The first pass checks the night just made, the second the one restored by the relaunch. The
    // last relaunch leaves a restored night for the tap on the moon.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(State(), TimeState::Night);
        EXPECT_EQ(Alpha("NightSky"), 1);
        EXPECT_FALSE(Find<VectorSprite>("DaySky")->IsShown());
        EXPECT_NEAR(Find("Moon")->Position().y, 10.2f, 0.01f);
        EXPECT_TRUE(PropSound::ScenePlayer()->IsSoundPlaying("General_Crickets"));
        EXPECT_EQ(Alpha("DayMask"), 0);
        // The lit lamp has 1 of a total weight of 4, so 3/4 of the full darkness remains. That
        // darkness is 1 - 0.3 = 0.7, and 0.7 * 0.75 = 0.525. By night the night mask carries it
        // and the day mask is clear.
        EXPECT_NEAR(Alpha("NightMask"), 0.525f, 0.001f);
        Relaunch();
    }

    TapSky();
    Run(2.5f);
    EXPECT_EQ(State(), TimeState::Day);
}

TEST_F(DayNightTest, TheSunStaysInViewAndTurnsItsRays) {
    // The camera is sent far to either side. The sun keeps to a share of the view's width, 0.2 at
    // the left and 0.25 at the right, instead of staying at one place in the world.
    for (const auto& [cameraX, share] : {std::pair{-99.f, 0.2f}, {99.f, 0.25f}}) {
        LookAt({cameraX, 0});
        Run(0.75f);
        EXPECT_NEAR(Camera::Main()->WorldToViewport(Find("Sun")->Position()).x, share, 0.001f);
    }
    EXPECT_NEAR(Find("Rays")->LocalEuler().z, 270, 5);
}

TEST_F(DayNightTest, LampsLightTheRoomByTheirWeight) {
    EXPECT_NEAR(Alpha("DayMask"), 0.525f, 0.001f);
    Tap(Find("Small"));
    EXPECT_TRUE(PropSound::ScenePlayer()->IsSoundPlaying("General_Light_Off"));
    Run(1);
    // With the small lamp out none of the weight is lit, which leaves the full 0.7. With both lit
    // the mask is clear.
    EXPECT_NEAR(Alpha("DayMask"), 0.7f, 0.001f);
    Tap(Find("Big"));
    Tap(Find("Small"));
    Run(1);
    EXPECT_NEAR(Alpha("DayMask"), 0, 0.001f);
}

using NightByNameTest = LocationTest;

TEST_F(NightByNameTest, WithoutAListTheNightIsWhatIsNamedForIt) {
    EnterInline(R"(
from: location
span: 100
children:
  SkyNight: {picture: street1-scenery#sky-night, order: 1}
  Lamp: {children: {Night: {picture: street1-scenery#hills-night, order: 2}}}
  Nightstand: {picture: street1-scenery#ground-night, order: 3}
  DayNight: {from: day-night, at: [0, -8]}
)");
    const auto alpha = [](std::string_view path) { return Find<VectorSprite>(path)->Alpha(); };
    EXPECT_EQ(alpha("SkyNight"), 0);
    EXPECT_EQ(alpha("Lamp/Night"), 0);
    // Ending in Night makes a picture part of the night, at any depth. Starting with it does not,
    // so the Nightstand stays visible by day and by night.
    EXPECT_EQ(alpha("Nightstand"), 1);
    Manager()->GetDayNightController()->OnTouch();
    Run(2.5f);
    EXPECT_EQ(alpha("SkyNight"), 1);
    EXPECT_EQ(alpha("Lamp/Night"), 1);
    EXPECT_EQ(alpha("Nightstand"), 1);
}

using NightLookTest = ItemTest;

TEST_F(NightLookTest, OutdoorsByNightWhatAHandCarriesKeepsItsColoursAndWhatIsAsBigAsAPropDusksOver) {
    EnterRoom({}, "SkyNight: {picture: street1-scenery#sky-night, order: 1}, "
                  "DayNight: {from: day-night, at: [0, -8], nightList: SkyNight}");
    // Spawns an item of the given size and returns the sprite of its night look. Doubled braces
    // come out of the format as single ones. The look is spliced in right after the name of the
    // template, so it has to begin with a comma.
    const auto make = [&](std::string_view size, float x, std::string_view look = "") {
        const auto item = Spawn(fmt::format("{{from: item, picture: food#Tofu, size: {}, children: {{Visual: "
                                            "{{children: {{Night: {{from: Beach/night-look{}}}}}}}}}}}",
                                            size, look),
                                {x, FloorY});
        return item->Self()->FindChild("Visual/Night")->Get<VectorSprite>();
    };
    const auto small = make("ItemSmall", 2), big = make("ItemBig", 6), huge = make("ItemHuge", 12);
    // A candle's flame is a light of its own, not a colour: it shines by night in the hand's size too.
    const auto flame = make("ItemSmall", 16, ", NightLook: {glows: true}");
    // A float out on the sea is part of the water, and dusks with it though a hand can carry it.
    const auto afloat = make("ItemBig", 20, ", NightLook: {evenHandHeld: true}");
    Run(0.1f);
    EXPECT_EQ(flame->Alpha(), 0);
    EXPECT_EQ(afloat->Alpha(), 0);
    Manager()->GetDayNightController()->OnTouch();
    Run(2.5f);
    // Only when the night has fully come does an alpha of 0 below mean that an item keeps its
    // colours, and not that its fade is still to come.
    ASSERT_EQ(Find<VectorSprite>("SkyNight")->Alpha(), 1);
    EXPECT_EQ(huge->Alpha(), 1);
    EXPECT_EQ(small->Alpha(), 0);
    EXPECT_EQ(big->Alpha(), 0);
    EXPECT_EQ(flame->Alpha(), 1);
    EXPECT_EQ(afloat->Alpha(), 1);
}

} // namespace
