/*
 * Prepares a clip in the player's language, shows it once it is ready and reports one of two
 * outcomes. Initialize opens the clip early, and Play then waits in a routine until the player is
 * prepared. A natural end and an interruption both finish in EndWith, which hides the film before
 * it raises the event for that outcome.
 */
#include "shell/starter/intro/QZStarterVideo.h"

#include "engine/data/Settings.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UIGraphics.h"
#include "engine/video/VideoPlayer.h"
#include "shell/localisation/QZBaseLanguageChecker.h"
#include "shell/starter/QZStarterLogHelper.h"

void QZStarterVideo::Describe(Type<QZStarterVideo>& type) {
    type.Base<Component>()
        .Required("screen", &QZStarterVideo::screen)
        .Required("videoPlayer", &QZStarterVideo::videoPlayer)
        .Action("Interrupt", &QZStarterVideo::Interrupt);
}

void QZStarterVideo::Initialize() {
    FitViewport();
    const bool isChinese = IsChinese(QZBaseLanguageChecker::GetLanguage());
    videoPlayer->SetClip(Settings::Get(isChinese ? "intro.videoClipChinese" : "intro.videoClipEnglish").AsText());
    videoPlayer->SetAudioSource(Get<AudioSource>());
    screen->SetBitmap(videoPlayer->Output());
    videoPlayer->OnEnded.Add(this, &QZStarterVideo::HandleEnded);
    videoPlayer->OnError.Add(this, &QZStarterVideo::HandleError);
    videoPlayer->OnFrameDropped.Add(this, &QZStarterVideo::HandleFrameDropped);
    videoPlayer->Prepare();
}

void QZStarterVideo::FitViewport() {
    constexpr float PortraitHeightFactor = 1.45f;
    if (Screen::Width() >= Screen::Height()) return;
    // On a portrait screen of 1000 by 2000 this gives 0.5 * 1.45 = 0.725, so the anchors run from
    // 0.1375 to 0.8625. Above a width to height ratio of about 0.69 they reach past the parent's
    // edges.
    const float height = Screen::Width() / Screen::Height() * PortraitHeightFactor;
    screen->GetRect()->SetAnchors({0, (1 - height) / 2}, {1, (1 + height) / 2});
}

void QZStarterVideo::Play() {
    wasPlayed = true;
    // The clip had already failed while it was being opened, so the fallback that HandleError held
    // back happens now.
    if (hasFailed) return Interrupt();
    starting = StartRoutine(PlayWhenPrepared());
}

Routine QZStarterVideo::PlayWhenPrepared() {
    while (!videoPlayer->IsPrepared()) co_await NextFrame{};
    co_await EndOfFrame{};
    canBeInterrupted = true;
    screen->Self()->SetActive(true);
    videoPlayer->Play();
}

void QZStarterVideo::Skip() {
    const float time = videoPlayer->PlayPosition();
    // A clip that has not shown anything yet cannot be skipped, and one past the target would be
    // sent backwards.
    if (!videoPlayer->IsPlaying() || time <= 0 || time >= VideoSkipTargetTime) return;
    QZStarterLogHelper::Log("Skipping video.");
    videoPlayer->Seek(VideoSkipTargetTime);
}

void QZStarterVideo::Interrupt() {
    QZStarterLogHelper::Log("Falling back to static logo.");
    // Without this, a routine still waiting for the clip would start the player again after the
    // stop.
    starting.Cancel();
    videoPlayer->Stop();
    StartRoutine(EndWith(&OnInterrupted));
}

Routine QZStarterVideo::EndWith(const Event<>* outcome) {
    // Cleared before the wait, so that an app pause during that frame does not interrupt a film
    // that is already ending.
    canBeInterrupted = false;
    co_await NextFrame{};
    DisableVideo();
    outcome->Raise();
}

void QZStarterVideo::DisableVideo() {
    screen->Self()->SetActive(false);
    videoPlayer->SetEnabled(false);
}

void QZStarterVideo::HandleError(const std::string& message) {
    QZStarterLogHelper::LogError("VideoPlayer has reported an error: " + message);
    // Only the first error counts; a second one would start the fallback again.
    videoPlayer->OnError.RemoveAll(this);
    hasFailed = true;
    // The clip is opened while consent and the modules are still awaited, and the intro must not run ahead of them.
    if (wasPlayed) Interrupt();
}

void QZStarterVideo::HandleEnded() {
    QZStarterLogHelper::Log(fmt::format("Completed video playback with {} frame drops.", frameDropCount));
    StartRoutine(EndWith(&OnComplete));
}

void QZStarterVideo::HandleFrameDropped() {
    ++frameDropCount;
    QZStarterLogHelper::LogError("Frame drop occurred in video.");
}
