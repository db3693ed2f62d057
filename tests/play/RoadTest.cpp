// The road from the first scene through the title to a location, the hub and the sibling apps.
#include "app/Driver.h"
#include "app/Look.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe/HatchableEgg.h"
#include "common/input/QZInput.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/instruments/InstrumentMusicPlayer.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/UICanvas.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/LinkPopOut.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/hub/ComingSoonSign.h"
#include "shell/game/hub/SharedStreetPortal.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereMusicPlayer.h"
#include "shell/starter/QZStarter.h"
#include "shell/ui/popups/QZGenericPopupManager.h"
#include "support/EngineTest.h"

namespace {

/// A desktop on which no other program starts.
struct BrokenHost : DeviceHost {
    bool StartSibling(const SiblingLaunch&) override { return false; }
};

// The data folder and the options belong to the fixture and not to the running game, so a test can
// start the game several times and each start finds what the earlier ones saved. Another test gets
// a new fixture with an empty folder.
class RoadTest : public testing::Test {
protected:
    // The old game goes first, so that it never runs alongside the new one or sees the changed
    // options. The setup callback holds `prepare` by reference and so may only run while Start
    // does. `prepare` comes last in it and can therefore override the defaults set before it.
    void Start(std::string location = {}, const std::function<void()>& prepare = {}) {
        game.reset();
        options.dataDirectory = folder.Path();
        options.location = std::move(location);
        game.emplace(options, [&] {
            errors.Attach();
            Device::Profile().reachability = Reachability::None;
            // A scene that is already defined stays as it is; otherwise this definition lets tests
            // start in the café.
            if (!Scenes::Exists("EnchantedCafe")) Scenes::Define("EnchantedCafe", "from: location");
            if (prepare) prepare();
        });
    }

    // Looks before it waits, so a condition that already holds succeeds at once without moving the
    // game on. With 15 seconds there are 150 looks, the last after 14.9 seconds of waiting.
    testing::AssertionResult Comes(const std::function<bool()>& condition, float seconds = 15) {
        for (int tenths = 0; tenths < seconds * 10; ++tenths) {
            if (condition()) return testing::AssertionSuccess();
            game->Wait(0.1);
        }
        return testing::AssertionFailure() << "still in " << Scenes::Active()->Name();
    }

    // The name alone is not enough: the scene can be active while the loader or the starter is
    // still at work.
    testing::AssertionResult ArrivesIn(std::string_view scene) {
        return Comes([&] {
            return Scenes::Active()->Name() == scene && !OddmereLoader::IsLoading() && !QZStarter::IsPresent();
        });
    }

    // Empty both when there is no such object and when no finger can reach it, so tests also use
    // it to ask whether a button is usable.
    static std::optional<Vec2> PixelOf(std::string_view path) {
        const Ref<Object> object = Object::Find(path);
        return object ? TouchPixelOf(*object) : std::nullopt;
    }

    void Tap(Vec2 pixel) {
        game->Down(0, pixel);
        game->Up(0);
    }

    /// As soon as a finger can reach it and it has settled.
    void Tap(std::string_view path) {
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // step.
        ASSERT_TRUE(Comes([&] { return PixelOf(path).has_value(); })) << path;
        game->Wait(1);
        // The pixel is looked up again because the object may have moved during the second of
        // settling.
        Tap(PixelOf(path).value());
    }

    // The second tap waits for the button anew, so it still lands if the first one moved or
    // briefly hid it.
    void Confirm(std::string_view button) {
        Tap(button);
        Tap(button);
    }

    // The finger moves in equal steps: -100 pixels in 5 frames goes from x 640 through 620, 600,
    // 580 and 560 to 540. Resting before the release takes the speed out of the gesture, which
    // separates a drag from a swipe. The last wait gives the map time to come to rest.
    void Drag(float pixels, int frames, bool restsFirst = false) {
        const Vec2 from(640, 30);
        game->Down(0, from);
        for (int i = 1; i <= frames; ++i) game->Move(0, from + Vec2(pixels * float(i) / float(frames), 0));
        if (restsFirst) game->Wait(0.2);
        game->Up(0);
        game->Wait(0.6);
    }

    // No arrival check is needed for the street, since the first tap waits for its button.
    void StartInHub(const std::function<void()>& prepare = {}) {
        Start("Street1", prepare);
        Confirm("SharedStreetButton");
        ASSERT_TRUE(ArrivesIn("SharedStreet"));
    }

    // Short swipes without a rest, so the map glides on after each. The same number of opposite
    // swipes leads back.
    void SwipeToPets() {
        for (int i = 0; i < 3; ++i) Drag(-100, 5);
    }

    static const std::string& Tune() { return OddmereMusicPlayer::Instance()->CurrentSoundName(); }
    static float CameraX() { return Camera::Main()->Self()->Position().x; }

    TemporaryFolder folder;
    ErrorWatch errors;
    GameOptions options;
    // Empty until Start; every helper that touches or waits uses it unchecked, so Start has to
    // come first.
    std::optional<Driver> game;
};

TEST_F(RoadTest, TouchesLeadFromTheIntroToTheStreetThroughTheHubAndHome) {
    Start();
    ASSERT_TRUE(ArrivesIn("start"));
    EXPECT_EQ(Tune(), "BGM_SplashScreen");

    Tap("PlayButton");
    ASSERT_TRUE(ArrivesIn("Street1"));
    EXPECT_EQ(Tune(), "BGM_Day");

    Confirm("SharedStreetButton");
    ASSERT_TRUE(ArrivesIn("SharedStreet"));
    EXPECT_EQ(Tune(), "BGM_SharedStreet");
    Confirm("BackButton");
    ASSERT_TRUE(ArrivesIn("Street1"));

    Confirm("SharedStreetButton");
    // This tap also serves as the wait for the hub, where the portal is.
    Tap("Street1/Portal");
    ASSERT_TRUE(ArrivesIn("Street1"));

    Confirm("HomeButton");
    ASSERT_TRUE(ArrivesIn("start"));
    EXPECT_EQ(Tune(), "BGM_SplashScreen");
    // Asked without any waiting, unlike the first visit to the title, where the tap had to wait
    // for the button.
    EXPECT_TRUE(PixelOf("PlayButton")) << "the cut-scene plays once in a run";
}

TEST_F(RoadTest, ATouchSkipsTheCutSceneExceptInTheVeryFirstRun) {
    for (const bool isFirstRun : {true, false}) {
        // Both passes use the same folder; what the first leaves there is all that makes the
        // second not a first run.
        Start();
        ASSERT_TRUE(ArrivesIn("start"));
        // A bare pixel, because a tap by path would wait until the button appears and so sit out
        // the cut-scene.
        Tap(Vec2(640, 420));
        game->Wait(2);
        EXPECT_EQ(PixelOf("PlayButton").has_value(), !isFirstRun);
        EXPECT_EQ(PixelOf("ResetButton").has_value(), !isFirstRun);
        // The touch may skip the cut-scene but must not also press what appears beneath it.
        EXPECT_FALSE(OddmereLoader::IsLoading());
    }
}

TEST_F(RoadTest, EveryAreaHasATitleALoadingPictureAndMusic) {
    for (const Games area : AppFamily::Areas()) {
        Start({}, [&] { Device::SetAppName(AppFamily::AppName(area)); });
        ASSERT_TRUE(Comes([] { return PixelOf("PlayButton").has_value(); }, 20)) << EnumName(area);
        OddmereLoader::LoadSharedStreet();
        ASSERT_TRUE(ArrivesIn("SharedStreet"));
        EXPECT_EQ(Tune(), "BGM_SharedStreet");
    }
}

TEST_F(RoadTest, TheBackKeyOnTheTitleAsksInTheDevicesLanguageAndAnswersNo) {
    Start({}, [] { Device::Profile().SetLocale("zh_CN"); });
    ASSERT_TRUE(ArrivesIn("start"));
    game->PressEscape();
    // Long enough for the cut-scene to end as well, so that the next press meets the title itself.
    game->Wait(6);
    EXPECT_FALSE(QZGenericPopupManager::IsShowing()) << "not during the cut-scene";

    game->PressEscape();
    game->Wait(1);
    EXPECT_TRUE(Contains(UI::VisibleTexts(), "确定要退出应用吗？"));
    // With the question open, the same key answers it: the popup closes and the game keeps
    // running.
    game->PressEscape();
    game->Wait(1);
    EXPECT_FALSE(QZGenericPopupManager::IsShowing() || game->HasQuit());

    game->PressEscape();
    Tap("RightButton");
    EXPECT_TRUE(Comes([&] { return game->HasQuit(); }));
}

TEST_F(RoadTest, TheHubOpensWhatTheBuildHasAndSaysSoonForTheRest) {
    StartInHub();
    // Inactive portals are included because those of absent locations are the ones that must be
    // switched off.
    for (const auto& portal : Object::FindAll<SharedStreetPortal>(Inactive::Include))
        EXPECT_EQ(portal->IsActiveAndEnabled(), AppFamily::HasLocation(portal->Info().sceneId))
            << portal->Whereabouts();
    // The reverse of the portals: a sign is on exactly when its game is not in the build.
    for (const auto& sign : Object::FindAll<ComingSoonSign>(Inactive::Include))
        EXPECT_NE(sign->IsActiveAndEnabled(), AppFamily::IsInBuild(sign->GameName())) << sign->Whereabouts();
    // A place on the map for every location that the games name.
    size_t locations = 0;
    // The shared game and games without a scene type add nothing. A type with the entries Start,
    // Dummy and three places adds 3.
    for (const Games game : EnumValues<Games>())
        if (const EnumInfo* scenes = game == Games::Shared ? nullptr : ItemTypeHelper::GetSceneType(int(game)))
            locations += std::ranges::count_if(scenes->Entries(), [](const EnumInfo::Entry& scene) {
                return scene.name != "Start" && scene.name != "Dummy";
            });
    EXPECT_EQ(Object::FindAll<SharedStreetPortal>(Inactive::Include).size(), locations);
}

TEST_F(RoadTest, TheMapGlidesOnWithASwipeAndBackWithoutOne) {
    StartInHub();
    // Each drag begins where the last one left the map: the short swipe carries it from 0 to 40,
    // the long leftward drag with a rest ends at 40 again, the rightward one returns it to 0, and
    // the last swipe leaves it there.
    const std::tuple<float, bool, float> drags[] = {
        {-100, false, 40}, {-400, true, 40}, {700, true, 0}, {600, false, 0}};
    for (const auto& [pixels, restsFirst, x] : drags) {
        Drag(pixels, 10, restsFirst);
        EXPECT_NEAR(CameraX(), x, 0.01) << pixels;
    }
}

TEST_F(RoadTest, ASiblingsPortalClosesThisAppAndTheCharactersComeAlong) {
    const auto characters = [] {
        std::set<std::string> ids;
        for (const Ref<Animal>& animal : Object::FindAll<Animal>()) ids.insert(animal->UniqueDataID());
        return ids;
    };
    Start("Street1");
    ASSERT_TRUE(ArrivesIn("Street1"));
    // Noted before leaving, to be compared with the characters found in the sibling app.
    const std::set<std::string> inTheStreet = characters();

    Confirm("SharedStreetButton");
    ASSERT_TRUE(ArrivesIn("SharedStreet"));
    SwipeToPets();
    Tap("EnchantedCafe/Portal");
    ASSERT_TRUE(Comes([&] { return game->HasQuit(); }));
    EXPECT_EQ(Device::StartedSiblings(), std::vector<SiblingLaunch>({{"pets", "EnchantedCafe"}}));

    // This start plays the sibling's part: another app name and a portal to the café, but the same
    // data folder.
    Start({}, [] {
        Device::SetAppName("pets");
        QZApplicationLinkerManager::SetPortal(1, LocationIdOf(PetsScenes::EnchantedCafe));
    });
    ASSERT_TRUE(ArrivesIn("EnchantedCafe"));
    // One familiar character is enough; the café may have others of its own.
    EXPECT_TRUE(std::ranges::any_of(characters(), [&](const std::string& id) { return inTheStreet.contains(id); }));
}

TEST_F(RoadTest, AMissingAppShowsItsStoreIconOnGoogleAndOpensNothingByItself) {
    StartInHub([] {
        Device::Profile().store = "Google";
        Device::Profile().installedApps.emplace();
    });
    SwipeToPets();
    EXPECT_FALSE(Object::Find("EnchantedCafe/Portal") || Object::Find("Pets/ComingSoon"));
    Tap("Pets/Store");
    // Nothing happening cannot be polled for, so the test allows a wrong reaction time to show
    // itself.
    game->Wait(2);
    EXPECT_TRUE(Device::OpenedAddresses().empty() && Device::StartedSiblings().empty());
}

TEST_F(RoadTest, AnUpdateOfferHoldsTheInputUntilItIsAnswered) {
    Start("Street1", [] {
        Device::Profile().store = "Google";
        RemoteConfig::Override("LiveVersion_Google_Street", "99.0");
    });
    ASSERT_TRUE(ArrivesIn("Street1"));
    game->Wait(2);
    EXPECT_TRUE(Contains(UI::VisibleTexts(), "New Update!"));
    EXPECT_FALSE(QZInput::Instance()->IsInputEnabled());
    // The popup's button still answers while the game's own input is off.
    Tap("NoButton");
    EXPECT_TRUE(Comes([] { return QZInput::Instance()->IsInputEnabled(); }));
}

TEST_F(RoadTest, TheTuneWaitsForTheBandAndFollowsTheTimeOfDay) {
    Start("Street1");
    ASSERT_TRUE(ArrivesIn("Street1"));
    InstrumentMusicPlayer::Instance()->OnInstrumentMusicStart.Raise();
    // The result is dropped on purpose: sounds started up to here must not count in the checks
    // below.
    Audio::TakeStartedSounds();
    OddmereMusicPlayer::Instance()->ToggleDayNight(false);
    game->Wait(1);
    EXPECT_FALSE(Contains(Audio::TakeStartedSounds(), "BGM_Night"));

    // Night is not set again, so the player must have remembered the change made while the band
    // was playing.
    InstrumentMusicPlayer::Instance()->OnInstrumentMusicStop.Raise();
    game->Wait(1);
    EXPECT_TRUE(Contains(Audio::TakeStartedSounds(), "BGM_Night"));
}

TEST_F(RoadTest, TheHubComesBackWhenASiblingDoesNotStart) {
    StartInHub([] { Device::SetHost(std::make_unique<BrokenHost>()); });
    SwipeToPets();
    Tap("EnchantedCafe/Portal");
    game->Wait(1.5);
    EXPECT_FALSE(game->HasQuit());
    EXPECT_EQ(Camera::Main()->Size(), 12.3f);

    // Undoes the swipes to the pets. Reaching the street afterwards shows that the hub takes
    // touches again.
    for (int i = 0; i < 3; ++i) Drag(100, 5);
    Tap("Street1/Portal");
    EXPECT_TRUE(ArrivesIn("Street1"));
}

TEST_F(RoadTest, TheCrossLinkPopupShowsAsOftenAsToldAndNeverOutlivesItsScene) {
    options.settings = Data::Map({{"title", Data::Map({{"crossLinkPopup", true}})}});
    // With a limit of 2, the first two runs show the popup and the third does not; the count has
    // to survive in the data folder between the runs.
    for (const bool shouldShow : {true, true, false}) {
        Start({}, [] { RemoteConfig::Override("LinkToVastholmPopOutTimes", 2); });
        ASSERT_TRUE(ArrivesIn("start"));
        game->Wait(4.5);
        game->PressEscape();
        EXPECT_EQ(LinkPopOut::IsOn(), shouldShow);

        OddmereLoader::LoadSharedStreet();
        ASSERT_TRUE(ArrivesIn("SharedStreet"));
        EXPECT_FALSE(LinkPopOut::IsOn());
    }
}

TEST_F(RoadTest, APetThatACharacterCarriesOutOfThePetsAppIsInHerHandInTheStreetApp) {
    // Searches afresh on every call, since each start brings new objects; the result is null when
    // she is not in the scene.
    const auto kestova = [] {
        for (const Ref<Animal>& animal : Object::FindAll<Animal>())
            if (animal->GetAnimalVisual()->GetAnimalType() == AnimalType::Kestova) return animal;
        return Ref<Animal>();
    };
    const PetVisualSettings look{PetColor::Pink, PetColor::None, PetPattern::Dot};
    Start("Street1");
    ASSERT_TRUE(ArrivesIn("Street1"));
    game->Quit();

    Start("EnchantedCafe");
    ASSERT_TRUE(ArrivesIn("EnchantedCafe"));
    EXPECT_EQ(Tune(), "BGM_EnchantedCafe");
    Ref<ItemPet> dragon;
    // Pets still inside an egg are passed over, even if their look matches.
    for (const Ref<ItemPet>& pet : Object::FindAll<ItemPet>())
        if (pet->VisualSettings() == look && !pet->GetInParents<HatchableEgg>()) dragon = pet;
    ASSERT_TRUE(dragon && kestova());
    const std::string id = dragon->UniqueDataID();
    // A finger carries the pet into her hand.
    LocalSceneManager::Instance()->GetCameraController()->SetCameraPosition(Vec2(15, -5));
    game->Wait(0.5);
    // The camera counts screen height from the bottom and touches count from the top: at a height
    // of 720, a y of 100 becomes 620.
    const auto pixelOf = [](Vec3 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen(Vec2(world));
        return Vec2(screen.x, Screen::Height() - screen.y);
    };
    const Vec2 from = TouchPixelOf(*dragon->Self()).value();
    // The finger rarely holds the pet at its exact position. If it touches (300, 200) and the pet
    // is at (290, 230), the grip is (10, -30); added to the hand's pixel, it brings the pet and
    // not the finger onto the hand.
    const Vec2 grip = from - pixelOf(dragon->Self()->Position());
    game->Down(0, from);
    const Vec2 to = pixelOf(kestova()->RightHandArea()->Self()->Position()) + grip;
    // The finger arrives at frame 20 and stays there for ten more, so the pet is released at rest
    // and not in mid-movement.
    for (int frame = 1; frame <= 30; ++frame) game->Move(0, glm::mix(from, to, std::min(1.f, float(frame) / 20)));
    game->Up(0);
    game->Wait(1.5);
    ASSERT_EQ(dragon->Holder(), kestova()->RightHandArea());
    game->Quit();

    Start("Street1");
    ASSERT_TRUE(ArrivesIn("Street1"));
    ASSERT_TRUE(kestova());
    EXPECT_TRUE(kestova()->GetInParents<AnimalDock>());
    const Ref<ItemPet> carried = kestova()->RightHandArea()->FirstItem().As<ItemPet>();
    ASSERT_TRUE(carried);
    // The same ID shows that this is the very pet from the café and not another that looks like
    // it.
    EXPECT_EQ(carried->UniqueDataID(), id);
    EXPECT_EQ(carried->GetPetVisual()->GetPetType(), ItemPetType::Dragon);
    EXPECT_EQ(carried->VisualSettings(), look);
    EXPECT_EQ(carried->Self()->FindChild("Visual/Head")->Get<VectorSprite>()->GetPicture(),
              Picture::Find("hatched-pets#Dragon-head-Pink-Dot"));
}

} // namespace
