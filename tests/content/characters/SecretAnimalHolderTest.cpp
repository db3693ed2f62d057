/*
 * Follows a character hidden in a barrel from its knocking, through the tap that releases it, to
 * the state found after the scene is loaded again. The barrel stands at x 30, away from the middle
 * of the view, so that being heard can be told apart from knocking. The release takes time, and
 * the tests look at it finished, at its very start and cut short.
 */
#include "content/characters/SecretAnimalHolder.h"

#include "common/input/QZInput.h"
#include "content/characters/Animal.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "shell/game/loading/OddmereLoader.h"
#include "support/LocationTest.h"

namespace {

class SecretAnimalHolderTest : public LocationTest {
protected:
    SecretAnimalHolderTest() {
        EnterInline(R"(
from: location
span: 120
props:
  Barrel: {from: secret-holder, picture: restaurant-props#barrel, front: restaurant-props#barrel-front, at: [30, -6]}
start:
  - {animal: Monster02, on: Barrel}
)",
                    "Restaurant");
    }

    static Ref<Animal> Monster() { return Item<Animal>("Monster02"); }
    static bool IsKnocking() { return Find<EffectController>("Barrel/KnockEffect")->IsEmitting(); }
    static bool IsHeard() { return PropSound::ScenePlayer()->IsSoundPlaying("General_Monster_Hiding"); }
};

TEST_F(SecretAnimalHolderTest, ItIsHeardFromNearbyAndATapLetsItOutForGood) {
    Run(2.7f);
    EXPECT_TRUE(IsKnocking());
    // It knocks already but is not heard until the camera looks at the barrel.
    EXPECT_FALSE(IsHeard());
    LookAt({30, 0});
    Run(0.6f);
    EXPECT_TRUE(IsHeard());

    Tap(Find("Barrel/ReleaseButton"));
    Run(2);
    // Input stays off while the character jumps out. The drag further down works only if it has
    // been turned on again by then.
    EXPECT_FALSE(QZInput::Instance()->IsInputEnabled());
    Run(2);
    EXPECT_VEC_NEAR(Vec2(Monster()->Self()->Position()), Vec2(30, -9));
    EXPECT_VEC_NEAR(Monster()->Self()->LocalScale(), Vec3(1));
    Drag(Monster(), Vec2(24, -8));
    EXPECT_NEAR(Monster()->Self()->Position().x, 24, 0.1f);

    Relaunch();
    // Longer than the 2.7 after which a full barrel was knocking, so silence now means that it is
    // empty.
    Run(3);
    EXPECT_FALSE(Monster()->IsHidden());
    EXPECT_FALSE(IsKnocking());
    EXPECT_FALSE(Object::Find("Barrel/ReleaseButton"));
}

TEST_F(SecretAnimalHolderTest, AnEarlyReleaseLeavesNothingKnocking) {
    Tap(Find("Barrel/ReleaseButton"));
    // The tap came before any time had passed; the wait is long enough for a knock started late to
    // show.
    Run(5);
    EXPECT_FALSE(IsKnocking());
}

TEST_F(SecretAnimalHolderTest, LeavingInMidJumpLosesNothing) {
    Tap(Find("Barrel/ReleaseButton"));
    // Input is still off 2 after a tap, so 0.2 is well within the jump. The character must come
    // back visible, outside the barrel and free to be dragged.
    Run(0.2f);
    OddmereLoader::ReloadCurrentScene(false);
    WaitForLoad();
    EXPECT_FALSE(Monster()->IsHidden());
    EXPECT_EQ(HolderOf(Monster()), "SceneRoot");
    Drag(Monster(), Vec2(24, -8));
    EXPECT_NEAR(Monster()->Self()->Position().x, 24, 0.1f);
}

} // namespace
