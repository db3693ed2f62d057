/*
 * Tests the manager that initializes and launches modules in two phases and then passes the screen
 * between them. Scripted modules write each call they receive into one shared story, handlers on
 * the manager's events add their own lines, and the tests compare the resulting order. A test
 * creates its candidates first, because Register moves them into the registry, and then drives
 * them through the references it kept.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/objects/Scenes.h"
#include "shell/framework/modules/QZBaseModuleProxyManager.h"
#include "support/EngineTest.h"

namespace {

using Hub = QZBaseEventAggregator;
using Story = std::vector<std::string>;

// Works for ordinary modules and for the game proxy alike, since it only overrides what both bases
// offer. The story is held by reference, so it has to outlive the module.
template <class Base> struct Scripted : Base {
    Scripted(std::string key, Story& story) : key(std::move(key)), story(story) {}

    void Initialize() override {
        story.push_back("init " + key);
        // With answersAtOnce off, the phase stays open until the test itself calls
        // ReportInitialized, which is how a slow module is played.
        if (answersAtOnce) this->ReportInitialized();
    }
    void Launch() override {
        story.push_back("launch " + key);
        this->ReportLaunched();
    }
    std::string GetModuleKey() const override { return key; }

    std::string key;
    Story& story;
    bool answersAtOnce = true;
};

struct Overlay : Scripted<IQZBaseModuleProxy> {
    using Scripted::Scripted;

    bool IsModuleOnScreen() const override { return isOnScreen; }
    bool IsModuleInTheBackground() const override { return isBehind; }
    bool TryMoveModuleToScreen() override {
        isBehind = false;
        // Unlike Show, this changes the flags without publishing an event.
        return isOnScreen = true;
    }
    bool TryMoveModuleToBackground() override {
        // Set before Show publishes, so a handler that asks during the event already finds the
        // module in the background.
        isBehind = true;
        Show(false);
        return true;
    }
    void Show(bool shown) {
        isOnScreen = shown;
        Hub::GetEvent<OnModuleOnScreenEvent>().Publish(key, shown);
    }

    bool isOnScreen = false, isBehind = false;
};

class ModuleRegistryTest : public EngineTest {
protected:
    // The returned reference points to an object on the heap, so it stays valid when more
    // candidates are added and when ownership moves to the registry.
    template <class T = Overlay> T& Candidate(std::string key) {
        return static_cast<T&>(*candidates.emplace_back(std::make_unique<T>(std::move(key), story)));
    }
    QZBaseModuleProxyManager& Register(std::vector<std::string> enabled) {
        // Replaces an earlier registry.
        registry.emplace(std::move(candidates), std::move(enabled));
        registry->OnAllModulesInitialized.Add(this, [this] { story.push_back("initialized"); });
        registry->OnAllModulesLaunched.Add(this, [this] { story.push_back("launched"); });
        return *registry;
    }
    // Empties the story as it returns it, so each expectation covers only what happened since the
    // last one.
    Story Told() { return std::exchange(story, {}); }

    Story story;
    QZBaseModuleProxyManager::Modules candidates;
    std::optional<QZBaseModuleProxyManager> registry;
};

} // namespace

TEST_F(ModuleRegistryTest, StartsTheEnabledModulesInOrderOnceAStartUpSceneIsLoaded) {
    Candidate<Scripted<QZBaseGameProxy>>("Game");
    for (const char* key : {"QZWeChat", "Off", "QZUpdater", "QZAnalytics", "Declined", "QZMyCenter"}) Candidate(key);
    Register({"QZAnalytics", "QZUpdater", "QZMyCenter", "QZWeChat", "Declined", "NotInThisBuild"});
    registry->ExcludeModulesByName({"Declined"});
    registry->TryInitializeModules();
    // No scene is loaded yet, so the first attempt must start nothing and leave the second one
    // free to do it.
    EXPECT_TRUE(story.empty());

    Scenes::Define("QZStarter", "{}");
    Scenes::LoadNow("QZStarter", LoadMode::Additive);
    registry->TryInitializeModules();
    // The order follows neither the candidates nor the enabled list. "Off" was not enabled,
    // "Declined" was excluded and "NotInThisBuild" has no candidate, while the game is initialized
    // last without being on the list.
    EXPECT_EQ(Told(), (Story{"init QZMyCenter", "init QZAnalytics", "init QZWeChat", "init QZUpdater", "init Game",
                             "initialized"}));
}

TEST_F(ModuleRegistryTest, ALaunchWaitsForTheSlowestModuleAndStrayAnswersChangeNothing) {
    Overlay& slow = Candidate("Slow");
    slow.answersAtOnce = false;
    Overlay& quick = Candidate("Quick");
    std::string warning;
    Log::OnEntry().Add(this, [&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning && ContainsText(text, "failed to initialize")) warning = text;
    });

    Register({"Slow", "Quick"}).LaunchEnabledModules();
    // Quick has already answered inside Initialize, so this second report must not stand in for
    // the one Slow still owes.
    quick.ReportInitialized();
    // Just past the five seconds named in the warning.
    Run(5.1f);
    EXPECT_EQ(Told(), (Story{"init Slow", "init Quick"}));
    EXPECT_TRUE(warning.ends_with("1 failed to initialize within 5 seconds:\nSlow\n")) << warning;

    // Slow's first report closes the phase and launches both modules within the call. The repeated
    // report and Quick's extra launch report must not add a second "initialized" or "launched".
    slow.ReportInitialized();
    slow.ReportInitialized();
    quick.ReportLaunched();
    EXPECT_EQ(Told(), (Story{"initialized", "launch Slow", "launch Quick", "launched"}));
    // A later launch skips initialization, so the story has no "init" lines this time.
    registry->LaunchEnabledModules();
    EXPECT_EQ(Told(), (Story{"launch Slow", "launch Quick", "launched"}));
}

TEST_F(ModuleRegistryTest, BothPhasesCanRunInsideOneCall) {
    // With no modules there is nobody to wait for, so both phases end at once.
    Register({}).LaunchEnabledModules();
    EXPECT_EQ(Told(), (Story{"initialized", "launched"}));

    Candidate("A");
    Candidate("B");
    Register({"A", "B"}).LaunchEnabledModules();
    EXPECT_EQ(Told(), (Story{"init A", "init B", "initialized", "launch A", "launch B", "launched"}));
}

TEST_F(ModuleRegistryTest, ModulesTakeTurnsOnScreenButTheGameKeepsIt) {
    Overlay &a = Candidate("A"), &b = Candidate("B");
    auto& game = Candidate<Scripted<QZBaseGameProxy>>("Game");
    Register({"A", "B"}).OnModuleOnScreen.Add(this, [this](const std::string& key, bool isOn) {
        story.push_back(key + (isOn ? " on" : " off"));
    });
    Hub::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(
        this, [&](const std::string& key) { (key == "A" ? a : b).Show(true); });
    Hub::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(this, [this] { story.push_back("denied"); });
    const auto& request = Hub::GetEvent<OnModuleScreenRequestEvent>();

    request.Publish("A");
    request.Publish("B");
    // A is on screen again without a new request, and the story below has no "B off" for this
    // step.
    b.Show(false);
    EXPECT_EQ(registry->GetModuleOnScreen(), &a);
    a.Show(false);
    game.SetProxyOnScreen();
    request.Publish("A");
    EXPECT_EQ(Told(), (Story{"A on", "B on", "A off", "Game on", "denied"}));
}
