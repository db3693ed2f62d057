/*
 * Plays through the parents' gate and the settings screen and compares the analytics events that
 * come out, in order and with their parameters. Events are read from the recorded calls to the
 * analytics plugin, so the whole way from a tap to the plugin is covered. Analytics must be
 * enabled and the game data must have arrived before the first gate is shown.
 */
#include "services/analytics/backends/StagioAnalyticsService.h"
#include "services/guard/gate/QZParentsLockBase.h"
#include "services/guard/settings/QZGameSettingsOverlay.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "support/AnalyticsTest.h"

namespace {

/// What the gate and the settings tell the engine's analytics.
class GuardAnalytics : public AnalyticsTest {
protected:
    /// The gate's and the settings' events that were sent, each with its parameters.
    static std::vector<std::string> Sent() {
        // Other events are left out, so the comparison does not break when the engine reports
        // something of its own. Each entry is the event's name, a space and its parameters as
        // JSON.
        std::vector<std::string> events;
        for (const PluginCall& call : Plugin(StagioAnalyticsService::PluginName).Calls("CustomEvent"))
            if (call.arguments.at(0).starts_with("Lock_") || call.arguments[0].starts_with("GameSettings_"))
                events.push_back(call.arguments[0] + " " + call.arguments.at(1));
        return events;
    }
    void TapKey(int number) {
        for (const Ref<QZParentsLockKey>& key : Object::FindAll<QZParentsLockKey>())
            if (key->Number() == number) return TapAt(key->GetInParents<UIRect>()->ScreenRect().Center());
    }
};

TEST_F(GuardAnalytics, TheGateAndTheSwitchesAreReported) {
    Start("{stagioAnalyticsEnabled: true}");
    AwaitGameData();
    QZParentsLockManager::Show(Callback<bool>{this, [](bool) {}});
    // The gate takes no input while it opens, so the keys have to wait.
    Run(0.5f);
    // The digits make 1980, a year that passes, and so the first gate ends in a success. The
    // second is left with the back key and reports a close.
    for (const int digit : {1, 9, 8, 0}) TapKey(digit);
    Run(0.5f);
    QZParentsLockManager::Show(Callback<bool>{this, [](bool) {}});
    Run(0.5f);
    PressBackKey();

    // The parents' center goes and comes back, and so offers the settings' entry anew.
    Callback<> openSettings;
    // Must be subscribed before the center is launched again, or the new entry would go unheard.
    QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
        this, [&](const std::string& name, int, Ref<Object>, Callback<> press) {
            if (name == "QZGameSettings") openSettings = press;
        });
    QZMyCenter::Instance().UnloadMyCenter();
    QZMyCenter::Instance().Launch();
    ASSERT_TRUE(openSettings);
    openSettings();
    Step(2);
    TapAt(Object::FindFirst<QZGameSettingsOverlay>()
              ->Self()
              ->FindChild("Card/Music")
              ->Get<UIRect>()
              ->ScreenRect()
              .Center());
    // Events without parameters carry an empty object.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Lock_Show {}", "Lock_Success {}", "Lock_Show {}", "Lock_Close {}",
                                                R"(GameSettings_BGM_Toggle {"State":"Off"})"}));
}

} // namespace
