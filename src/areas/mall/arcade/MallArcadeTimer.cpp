/*
 * Counts down in a routine that ticks once a second, updates the digits, plays the sounds and
 * raises timeOverCallback at the end. The bar runs beside it on its own tween over the full time.
 * SetCutdownTime has to come before StartCutDown, which does not refill the time left.
 */
#include "areas/mall/arcade/MallArcadeTimer.h"

#include "areas/mall/arcade/MallArcadeNumberController.h"
#include "areas/mall/arcade/MallArcadeProgressBar.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"

namespace {

constexpr float TickSeconds = 1;
/// Asked not to be shown.
constexpr int NoNumber = -1;
constexpr float NoProgress = -1;

} // namespace

void MallArcadeTimer::Describe(Type<MallArcadeTimer>& type) {
    type.Base<Component>()
        .Optional("numberController", &MallArcadeTimer::numberController)
        .Optional("progressBar", &MallArcadeTimer::progressBar)
        .Optional("countDownSound", &MallArcadeTimer::countDownSound)
        .Optional("lastFiveSecondsSound", &MallArcadeTimer::lastFiveSecondsSound)
        .Action("StartCutDown", &MallArcadeTimer::StartCutDown)
        .Action("ResetTimer", &MallArcadeTimer::ResetTimer)
        .Raises("timeOverCallback", &MallArcadeTimer::timeOverCallback);
}

void MallArcadeTimer::SetCutdownTime(float totleTime) {
    totalTime = currentTime = totleTime;
    // The fraction is cut off, so 30.5 shows as 30 with a full bar.
    UpdateNumber(static_cast<int>(totleTime), 1.f);
}

void MallArcadeTimer::StartCutDown() {
    // An earlier countdown would go on taking seconds off the same currentTime.
    cutDown.Cancel();
    cutDown = StartRoutine(CutDown());
    if (progressBar) progressBar->StartCutDown(totalTime);
}

void MallArcadeTimer::UpdateNumber(int number, float progress) {
    if (numberController && number != NoNumber) numberController->SetNumber(number);
    if (progressBar && progress >= NoProgress) progressBar->SetProgress(progress);
}

Routine MallArcadeTimer::CutDown() {
    while (true) {
        co_await Seconds{TickSeconds};
        currentTime -= TickSeconds;
        // The progress of -2 lies below NoProgress, so the bar is left alone; setting it would
        // kill its shrink.
        UpdateNumber(static_cast<int>(currentTime), NoProgress - 1);
        if (const auto scene = LocalSceneManager::Find()) {
            if (countDownSound) scene->GetSoundPlayer()->Play(countDownSound, Self());
            if (currentTime <= LastSeconds && lastFiveSecondsSound)
                scene->GetSoundPlayer()->Play(lastFiveSecondsSound, Self());
        }
        // The end falls on a whole tick: 2.5 seconds go 1.5, 0.5, -0.5 and end on the third.
        if (currentTime <= 0) {
            timeOverCallback.Raise();
            co_return;
        }
    }
}
