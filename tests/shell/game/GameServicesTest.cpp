/*
 * Checks the game's small services where state or time could go wrong: across restarts, failed
 * writes, pauses and deadlines. Preferences are saved through a singleton and read again after
 * Restart, so the values must have come from storage. The timer and condition tests collect
 * callback names in a string, which shows both which callbacks ran and in what order.
 */
#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"
#include "shell/game/services/OddmereGameSettings.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"
#include "shell/game/timing/CoroutineExtentions.h"
#include "shell/game/timing/DataStatistics.h"
#include "shell/game/timing/OddmereTimer.h"
#include "support/EngineTest.h"

namespace {

using GameServicesTest = EngineTest;

TEST_F(GameServicesTest, PreferencesOutliveTheRunAndAFailedWrite) {
    OddmerePlayerPrefsHelper::Instance().SaveFirstRunEver(false);
    OddmerePlayerPrefsHelper::Instance().SaveStoreLink(Games::Mall, "https://example.com/mall");
    {
        // Refuses each write step, so this save fails. The value 2 is still expected after the
        // restart, so it must stay pending and be written once writing works again.
        const WriteInterceptor fullDisk([](WriteStep, const auto&) { return false; });
        ExpectError("preferences");
        OddmerePlayerPrefsHelper::Instance().SaveLookPetsShareMapTimes(2);
    }
    Restart();
    Device::Profile().store = "Google";

    const OddmerePlayerPrefsHelper& preferences = OddmerePlayerPrefsHelper::Instance();
    EXPECT_FALSE(preferences.firstRunEver);
    EXPECT_TRUE(preferences.firstlyOpenShareMap);
    EXPECT_EQ(preferences.lookPetsShareMapTimes, 2);
    EXPECT_EQ(preferences.GetCachedStoreLink(Games::Mall), "https://example.com/mall");
    // No link was saved for the pets, so the package id for the current store stands in; the
    // shared area gets an empty string.
    EXPECT_EQ(preferences.GetCachedStoreLink(Games::Pets), "com.kestova.oddmere.pet");
    EXPECT_EQ(preferences.GetCachedStoreLink(Games::Shared), "");
}

TEST_F(GameServicesTest, EachItemFromAnotherAreaIsReportedOnce) {
    OddmereGameSettings::SetTestMode(true);
    int reports = 0;
    Log::OnEntry().Add(
        this, [&](LogLevel, const std::string& line) { reports += line.ends_with("ItemBrought: Pets_EnchantedCafe"); });
    // Only the first "A" and the "B" of item 40401 count, which makes 2. The repeated pair is
    // dropped, and items 10102 and 300 produce no line for the pets.
    for (const auto& [item, id] : {std::pair(40401, "A"), {40401, "A"}, {40401, "B"}, {10102, "C"}, {300, "D"}})
        OddmereAnalyticsHelper::LogItemUsed(item, id);
    EXPECT_EQ(reports, 2);
    // The handler refers to the local counter, so it has to go before the test returns.
    Log::OnEntry().RemoveAll(this);
}

TEST_F(GameServicesTest, RunningTimersCountTheTimeInTheBackgroundAndHeldOnesDoNot) {
    std::string fired;
    OddmereTimer::StartTimer(5, {this, [&] { fired += "running "; }});
    const int held = OddmereTimer::StartTimer(5, {this, [&] { fired += "held "; }});
    Run(1);
    OddmereTimer::PauseTimer(held);

    engine->SetPaused(true);
    // Both timers had 4 seconds left. The running one is overdue after these 10 and fires on the
    // next step; the held one keeps its 4.
    Time::SkipRealTime(10);
    engine->SetPaused(false);
    Step();
    EXPECT_EQ(fired, "running ");

    OddmereTimer::ResumeTimer(held);
    Run(1);
    // StopTimer returns the time left: 4 seconds at the resume less the 1 just run. The tolerance
    // allows for whole frames.
    EXPECT_NEAR(OddmereTimer::StopTimer(held), 3, 0.05);
    Run(5);
    EXPECT_EQ(fired, "running ");
}

TEST_F(GameServicesTest, AConditionIsTestedAtOnceAndBeforeItsDeadline) {
    std::string outcome;
    const auto wait = [&](bool isMet) {
        // The deadline of zero has passed from the start, so a condition that is met wins only
        // because it is tested first, within the call itself.
        CoroutineExtentions::ExecuteWhen(OddmereTimer::Instance(), [isMet] { return isMet; },
                                         {this, [&] { outcome += "met "; }}, 0.f, {this, [&] { outcome += "late "; }});
    };
    wait(true);
    wait(false);
    EXPECT_EQ(outcome, "met ");
    Step(2);
    EXPECT_EQ(outcome, "met late ");
}

TEST(DataStatisticsTest, AveragesTheLastValuesOrNone) {
    DataStatistics statistics(5);
    EXPECT_EQ(statistics.Average(), 0);
    for (int value = 1; value <= 6; ++value) statistics.Append(float(value));
    // Only the last five of the six values count: (2 + 3 + 4 + 5 + 6) / 5 = 4.
    EXPECT_EQ(statistics.Average(), 4);
}

} // namespace
