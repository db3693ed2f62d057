/*
 * Drives the dock of characters the way a finger would: it swipes the row, pulls a character out
 * and puts it back, switches category, and drops a blot over the row. The fixture enters a bare
 * location and toggles the dock once, so each test begins with it open. The static helpers ask the
 * manager afresh at every call and keep no state, which is why they still work after a relaunch.
 */
#include "content/characters/dock/AnimalDock.h"

#include "common/drag/QZDrag2D.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDockArea.h"
#include "content/characters/dock/AnimalDockButton.h"
#include "core/camera/CameraController.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "engine/drawing/Camera.h"
#include "support/LocationTest.h"

namespace {

class AnimalDockTest : public LocationTest {
protected:
    AnimalDockTest() {
        hasDockCast = true;
        EnterInline("{from: location, span: 90}");
        Toggle();
    }

    static Ref<AnimalDock> Dock() { return Manager()->GetAnimalDock(); }
    static const std::vector<Ref<Animal>>& Row() { return Dock()->GetAnimalDockArea()->AnimalList(); }
    static float Scroll() { return Dock()->GetAnimalDockArea()->Self()->LocalPosition().x; }
    static Rect View() { return Camera::Main()->WorldRect(); }
    static AnimalType TypeOf(Ref<Animal> animal) { return animal->GetAnimalVisual()->GetAnimalType(); }
    // An even count gives the left of the two middle ones: 10 characters give index 4. An empty
    // row makes size() - 1 wrap round, and at() then throws.
    static Ref<Animal> Middle() { return Row().at((Row().size() - 1) / 2); }

    void Toggle() {
        Down(Vec2(Dock()->GetAnimalDockButton()->Self()->Position()) + Vec2(0, 1));
        Up();
        Run(2.5f);
    }

    /// Starts on whoever stands at the right of the view.
    void SwipeLeft(float distance) {
        const Vec2 from(15, -13);
        Down(from);
        // Ten equal moves, so that the dock sees a drag and not a jump: a distance of 20 goes in
        // steps of 2, from x 15 to x -5.
        for (int frame = 1; frame <= 10; ++frame) Move(from - Vec2(distance * frame / 10, 0));
        Up();
    }
};

TEST_F(AnimalDockTest, ASidewaysFingerScrollsTheRowUpToItsEndAndLeftAloneItCloses) {
    ASSERT_TRUE(Dock()->IsOpen());
    EXPECT_NEAR(View().Center().y, -3.8f, 0.01f);
    EXPECT_EQ(TypeOf(Middle()), AnimalType::Kestova);
    const int count = Count(Row());

    SwipeLeft(20);
    Run(1);
    EXPECT_NEAR(Scroll(), -20, 0.1f);
    // These ask for 120 units more, which is meant to be further than the row reaches. The last
    // character must then stop 3 units inside the right edge of the view.
    for (int i = 0; i < 4; ++i) SwipeLeft(30);
    Run(8);
    EXPECT_NEAR(Row().back()->Self()->Position().x, View().max.x - 3, 0.01f);
    EXPECT_EQ(Count(Row()), count);
    EXPECT_NEAR(View().Center().x, 0, 0.01f) << "the scene must not pan";
    EXPECT_TRUE(Dock()->IsOpen());

    // The dock was still open after the 8 before this, so the wait without a touch has to run out
    // within these 4 more.
    Run(4);
    EXPECT_FALSE(Dock()->IsOpen());
    EXPECT_NEAR(View().Center().y, 0, 0.01f);
}

TEST_F(AnimalDockTest, WhoeverIsPulledOutAndPutBackBecomesTheFavourite) {
    const int count = Count(Row());
    // The neighbour of the middle one is taken, since the middle one itself would pass the last
    // check without any change.
    const auto chosen = Row().at(IndexOf(Row(), Middle()) + 1);
    const AnimalType type = TypeOf(chosen);

    Drag(chosen, Vec2(4, -8));
    EXPECT_EQ(HolderOf(chosen), "SceneRoot");
    EXPECT_VEC_NEAR(chosen->Self()->LocalScale(), Vec3(1));
    ASSERT_EQ(Count(Row()), count - 1);

    Drag(chosen, Vec2(-7, -15));
    ASSERT_EQ(Count(Row()), count);
    // Neighbours stand 6 apart, so the row has closed up round the returned one, which therefore
    // stands within 6 of where it was dropped.
    for (int i = 1; i < count; ++i)
        EXPECT_NEAR(Row()[i]->Self()->Position().x - Row()[i - 1]->Self()->Position().x, 6, 0.01f);
    EXPECT_NEAR(chosen->Self()->Position().x, -7, 6);
    EXPECT_FALSE(chosen->Drag()->GetSettings().autoStartStop);

    Relaunch();
    // The dock is closed after a relaunch and has to be opened before its row is read.
    Toggle();
    EXPECT_EQ(TypeOf(Middle()), type);
}

TEST_F(AnimalDockTest, ACategoryShowsOnlyItsOwnAndTheDockStillCloses) {
    const int count = Count(Row());
    Dock()->ChangeCategoryTo(AnimalCategory::Child, true);
    Run(1);
    EXPECT_EQ(Count(Row()), 10);
    for (const auto& animal : Row()) EXPECT_TRUE(animal->GetAnimalVisual()->IsChild());

    // Closing and opening again also drops the category: the full count is back.
    Toggle();
    EXPECT_FALSE(Dock()->IsOpen());
    Toggle();
    EXPECT_EQ(Count(Row()), count);
}

TEST_F(AnimalDockTest, ABlotThatFoodDropsOverTheRowStaysOutOfIt) {
    const int count = Count(Row());
    const Vec2 foot = Middle()->Self()->Position();
    const auto blot = ItemBlotPoolManager::Instance().CreateBlot(foot + Vec2(0, 3), foot, Color::White());
    Run(1);
    EXPECT_EQ(Count(Row()), count);
    EXPECT_FALSE(ContainsText(HolderOf(blot), "AnimalDock"));
}

} // namespace
