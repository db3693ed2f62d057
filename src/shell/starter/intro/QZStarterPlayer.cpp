/*
 * Runs the intro as a hand-over between a film and a logo. The runtime core data picks which of
 * them starts; an interrupted film passes on to the logo, and the end of either one raises the
 * same completion event. Initialize has to come before Play, because it makes the subscriptions
 * that carry control from one to the next.
 */
#include "shell/starter/intro/QZStarterPlayer.h"

#include "shell/framework/QZBase.h"
#include "shell/starter/QZStarterLogHelper.h"
#include "shell/starter/intro/QZStarterLogo.h"
#include "shell/starter/intro/QZStarterVideo.h"

namespace {

bool IsLogoRequired() {
    return !QZBase::Instance()->RuntimeCoreData().qzStarterData.showIntroVideo;
}

} // namespace

void QZStarterPlayer::Describe(Type<QZStarterPlayer>& type) {
    type.Base<Component>()
        .Required("logo", &QZStarterPlayer::logo)
        .Required("video", &QZStarterPlayer::video)
        .Action("Skip", &QZStarterPlayer::Skip);
}

void QZStarterPlayer::Initialize() {
    logo->OnLogoComplete.Add(this, &QZStarterPlayer::Complete);
    logo->Initialize();
    // Opening a clip loads the decoder's libraries, which a start with the logo is spared.
    if (IsLogoRequired()) return;
    video->OnInterrupted.Add(this, &QZStarterPlayer::PlayLogo);
    video->OnComplete.Add(this, &QZStarterPlayer::Complete);
    video->Initialize();
}

void QZStarterPlayer::Play() {
    if (IsLogoRequired()) {
        QZStarterLogHelper::Log("Video will not be played. Displaying static logo.");
        // On this path the film was never initialized, so its screen is switched off here before
        // the logo shows.
        video->DisableVideo();
        return PlayLogo();
    }
    isStarterVideoPlaying = true;
    video->Play();
}

void QZStarterPlayer::Skip() {
    video->Skip();
}

void QZStarterPlayer::OnAppPaused(bool paused) {
    // A pause before the film has started, or once it is already ending, is ignored.
    if (paused && video->CanBeInterrupted()) video->Interrupt();
}

void QZStarterPlayer::PlayLogo() {
    isStarterVideoPlaying = false;
    logo->Play();
}

void QZStarterPlayer::Complete() {
    isStarterVideoPlaying = false;
    OnComplete.Raise();
}
