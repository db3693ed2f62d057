/*
 * Runs a single timer for both calls; a new StartChecking cancels the earlier one, so two
 * sequences never overlap.
 */
#include "services/backend/connection/QZBaseConnectionStateChecker.h"

namespace {

using Checker = QZBaseConnectionStateChecker;

Routine CheckTwice(Callback<Checker::CheckType> check) {
    co_await Seconds{Checker::FirstCheckTime};
    check(Checker::CheckType::FirstTime);
    // The waits add up: 10 seconds, then 20 - 10 = 10 more.
    co_await Seconds{Checker::SecondCheckTime - Checker::FirstCheckTime};
    check(Checker::CheckType::SecondTime);
}

} // namespace

void QZBaseConnectionStateChecker::StartChecking(Callback<CheckType> onReadyToCheckConnectionState) {
    StopChecking();
    timer = RunRoutine(this, CheckTwice(std::move(onReadyToCheckConnectionState)));
}
