/*
 * Tests the switch from one location to another: the loader covers the screen, replaces the scene
 * and gives control back. Enter starts a switch and waits it out, and IsPlayable checks the state
 * that a finished switch must leave behind. The other tests stop partway to look under the cover,
 * hold the loader or send it a competing request.
 */
#include "shell/game/loading/OddmereLoader.h"

#include "common/input/QZInput.h"
#include "engine/objects/Scenes.h"
#include "shell/game/loading/Loader.h"
#include "support/EngineTest.h"

namespace {

constexpr int House1 = 10100, Restaurant = 10300;
// Long enough for a whole switch, so a shorter Run ends inside one.
constexpr float SwitchSeconds = 3;

class OddmereLoaderTest : public EngineTest {
protected:
    OddmereLoaderTest() {
        for (const char* location : {"House1", "Restaurant", "Street1"})
            Scenes::Define(location, "Camera: {background: red}");
    }

    void Enter(int location) {
        OddmereLoader::LoadSceneWithId(location);
        Run(SwitchSeconds);
    }

    // Names the first condition that failed, so a failed check tells whether the scene, the cover
    // or the input was wrong.
    static testing::AssertionResult IsPlayable(std::string_view scene) {
        if (Scenes::Active()->Name() != scene || OddmereLoader::CurrentSceneName() != scene)
            return testing::AssertionFailure()
                   << "in " << Scenes::Active()->Name() << " as " << OddmereLoader::CurrentSceneName();
        // The loader object is looked for as well, since it could still cover the screen after
        // IsLoading turns false.
        if (OddmereLoader::IsLoading() || Object::FindFirst<OddmereLoader>())
            return testing::AssertionFailure() << "covered";
        if (!QZInput::Instance()->IsInputEnabled()) return testing::AssertionFailure() << "without input";
        return testing::AssertionSuccess();
    }
};

TEST_F(OddmereLoaderTest, ASwitchRaisesItsNoticesInOrderAndDropsOtherRequests) {
    std::vector<std::string> notices;
    const auto note = [&](const std::string& name) {
        // Records the scene active at the moment of the notice, which shows on which side of the
        // scene change it was raised.
        return [&notices, name] { notices.push_back(name + " " + Scenes::Active()->Name()); };
    };
    Enter(House1);
    OddmereLoader::OnLoadingAnimationInStart().Add(this, note("cover"));
    OddmereLoader::OnSceneSwitch().Add(this, note("switch"));
    OddmereLoader::OnLoadingAnimationInComplete().Add(this, note("saved"));
    OddmereLoader::OnLoadProcessComplete().Add(this, note("loaded"));
    OddmereLoader::OnLoaderCompleted().Add(this, note("done"));

    OddmereLoader::LoadSceneWithId(Restaurant);
    Run(1.5f);
    EXPECT_FALSE(QZInput::Instance()->IsInputEnabled());
    // Comes in the middle of the switch and must be dropped: Restaurant still arrives, and each
    // notice appears once.
    OddmereLoader::LoadSharedStreet();
    Run(1.5f);
    EXPECT_TRUE(IsPlayable("Restaurant"));
    EXPECT_EQ(Join(notices, ", "), "cover House1, switch House1, saved House1, loaded Restaurant, done Restaurant");
}

TEST_F(OddmereLoaderTest, TweensEndUnderTheCoverWithoutTheirCallbacks) {
    Enter(House1);
    const Ref<Object> mover = Object::Create("Mover");
    bool wasCalled = false;
    Tweens::Sequence(mover).Append(Tweens::Move(mover, Vec2(5, 0), 10)).AppendCallback({this, [&] {
                                                                                            wasCalled = true;
                                                                                        }});
    OddmereLoader::LoadSceneWithId(Restaurant);
    Run(0.7f);
    // The move takes 10 seconds but is at its end after 0.7, so the loader finished it early
    // instead of letting it run.
    EXPECT_EQ(mover->Position().x, 5);
    EXPECT_FALSE(wasCalled);
}

TEST_F(OddmereLoaderTest, TheWhiteHoldWaitsBeforeLoadingAndThePauseAfter) {
    Enter(House1);
    // The reference turns false once the scene is destroyed, so it tells whether the old scene
    // still exists.
    const Ref<Scene> before = Scenes::Active();
    OddmereLoader::PauseLoadWhiteScene();
    OddmereLoader::ReloadCurrentScene(false);
    Run(5);
    EXPECT_TRUE(before);

    // Now the old scene goes, but the loader stays up until Resume.
    OddmereLoader::Pause();
    Run(5);
    EXPECT_FALSE(before);
    EXPECT_TRUE(OddmereLoader::IsLoading());

    OddmereLoader::Resume();
    Run(1.1f);
    EXPECT_TRUE(IsPlayable("House1"));
}

TEST_F(OddmereLoaderTest, AForcedReloadAtAnyMomentLeavesOneLoaderThatFinishesOnce) {
    // Tries 54 moments, from frame 0 to frame 159 in steps of three, so the reload falls into many
    // different stages of the first switch.
    for (int frames = 0; frames < 160; frames += 3) {
        int completions = 0;
        OddmereLoader::OnLoaderCompleted().Add(this, [&] { ++completions; });
        OddmereLoader::LoadSceneWithId(House1);
        Step(frames);
        OddmereLoader::ReloadCurrentScene(true);
        // The first switch may already have finished by now; only the completion of the reload is
        // to be counted.
        completions = 0;
        Run(SwitchSeconds);
        ASSERT_TRUE(IsPlayable("House1")) << frames;
        ASSERT_EQ(completions, 1) << frames;
        // The handler refers to this round's counter, and the next round adds its own.
        OddmereLoader::OnLoaderCompleted().RemoveAll(this);
    }
}

TEST_F(OddmereLoaderTest, AnUnknownOrBrokenSceneLeadsToTheMainLocation) {
    // Nothing has been visited yet, so there is no previous scene and no load starts.
    OddmereLoader::LoadPreviousScene();
    EXPECT_FALSE(OddmereLoader::IsLoading());

    Enter(19800);
    EXPECT_TRUE(IsPlayable("Street1"));

    // Replaces the fixture's valid scene with one that cannot be built. The error is reported, and
    // the player still ends up in the main location, as with the unknown id.
    Scenes::Define("Restaurant", "{picture: no#picture}");
    ExpectError("no#picture");
    Enter(Restaurant);
    EXPECT_TRUE(IsPlayable("Street1"));
}

TEST_F(OddmereLoaderTest, TheSamplesLoaderStandsStillUntilItsSceneIsThere) {
    std::string sceneForExtras;
    Loader::OnLoadAdditionalScenes().Add(this, [&] { sceneForExtras = Scenes::Active()->Name(); });
    Loader::LoadScene("House1");
    // Requested while House1 is still loading. The name noted for the additional scenes stays
    // House1, so this request is dropped.
    Loader::LoadScene("Restaurant");
    Run(1);
    EXPECT_EQ(sceneForExtras, "House1");
    EXPECT_FALSE(Loader::IsLoading() || Object::FindFirst<Loader>());
}

} // namespace
