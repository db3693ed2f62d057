// The Pets app's title, played through touches.
#include "app/Driver.h"
#include "app/Look.h"
#include "areas/pets/shell/PetsStartSceneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/drawing/Renderer.h"
#include "engine/objects/Scenes.h"
#include "support/EngineTest.h"

namespace {

// The fixture runs a whole app on a temporary data folder that outlives the app, so a test can
// close the app and start it again on the same saved data.
class PetsTitleTest : public testing::Test {
protected:
    void Start() {
        options.dataDirectory = folder.Path();
        game.emplace(options, [&] {
            errors.Attach();
            Device::Profile().reachability = Reachability::None;
            Device::SetAppName("pets");
        });
    }
    /// Runs until the opening has just begun.
    void RunUntilTheOpening() {
        // Gives up after 1800 frames, 30 seconds of app time. The check comes before the wait, so
        // the app stands in the very frame in which the animator first has its call pending.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const auto animators = Object::FindAll<PetsStartSceneAnimator>();
            if (!animators.empty() && animators.front()->HasCall("GiantOpenEyes")) return;
            game->Wait(1.0 / 60);
        }
        // A fatal failure leaves just this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        FAIL() << "the opening does not begin";
    }
    /// Starts the app at the beginning of its opening. The very first opening cannot be skipped, so that one has
    /// been seen before.
    void StartOpening() {
        if (!seenOnce) {
            Start();
            ASSERT_NO_FATAL_FAILURE(RunUntilTheOpening());
            game.reset();
            seenOnce = true;
        }
        Start();
        ASSERT_NO_FATAL_FAILURE(RunUntilTheOpening());
        // Drops the sounds started so far, so that a later check hears what came after this point.
        Audio::TakeStartedSounds();
    }

    void TapTheSky() {
        game->Down(0, TouchPixelOf(*Object::Find("Start/Title/Camera/GlobalReceiver")).value());
        game->Up(0);
    }

    static bool IsShown(std::string_view path) {
        const Ref<Object> object = Object::Find(path);
        return object && object->IsActiveInScene() && object->Get<Renderer>()->IsEnabled();
    }
    static Vec3 PlaceOf(std::string_view path) { return Object::Find(path)->Position(); }

    bool seenOnce = false;
    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    // Declared last and so destroyed first: the app is gone before the folder and the error watch
    // it uses.
    std::optional<Driver> game;
};

TEST_F(PetsTitleTest, ASkipBringsTheEndPoseAtOnceAndDropsWhatWasStillToCome) {
    struct Case {
        float skipAt;
        bool giantWakes;
    };
    for (const Case& skip : {Case{1, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(skip.skipAt);
        ASSERT_NO_FATAL_FAILURE(StartOpening());
        game->Wait(skip.skipAt);
        // The pose is checked with no wait after this tap, so the skip has to take effect at once.
        TapTheSky();
        EXPECT_TRUE(Object::Find("Start/Title/Train/Blue/Seat/Dragon"));
        EXPECT_VEC_NEAR(PlaceOf("Start/Title/Camera"), PlaceOf("Start/Title/CameraEnd"));
        for (const char* rider : {"Orange", "Pink"}) {
            EXPECT_TRUE(IsShown(fmt::format("Start/Title/Train/{}/Rider/Happy", rider)));
            EXPECT_FALSE(IsShown(fmt::format("Start/Title/Train/{}/Rider/Normal", rider)));
        }
        // Unskipped, the slide's sound starts within 2.6 seconds of the opening, so 4 seconds of
        // silence show that the call was dropped. The giant depends on the moment of the skip:
        // awake after one at 1 second, still asleep after one at 0.3.
        game->Wait(4);
        EXPECT_FALSE(Contains(Audio::TakeStartedSounds(), "Playground_DinoSlide"));
        EXPECT_EQ(IsShown("Start/Title/Giant/Asleep"), !skip.giantWakes);
        game.reset();
    }
}

TEST_F(PetsTitleTest, TheOpeningEndsWithThePlayButtonAndPlayDrivesTheTrainOff) {
    ASSERT_NO_FATAL_FAILURE(StartOpening());
    // The times add up: the slide is heard by 2.6 seconds, the dragon sits in the train by 4.6,
    // and the button is pressed at 6.1.
    game->Wait(2.6);
    EXPECT_TRUE(Contains(Audio::TakeStartedSounds(), "Playground_DinoSlide"));
    EXPECT_FALSE(Object::Find("Start/Title/Train/Blue/Seat/Dragon"));
    game->Wait(2);
    EXPECT_TRUE(Object::Find("Start/Title/Train/Blue/Seat/Dragon"));
    game->Wait(1.5);
    game->Down(0, TouchPixelOf(*Object::Find("Start/Title/PlayButton")).value());
    game->Up(0);
    game->Wait(0.1);
    EXPECT_TRUE(Contains(Audio::TakeStartedSounds(), "AmusementPark_Train_Out"));
}

} // namespace
