/*
 * Puts the logo at its start or final point at once, or lets it fall with a bounce, a swing and a
 * sound.
 */
#include "shell/game/title/StartSceneAnimatorLogo.h"

#include "common/sound/SoundPlayer.h"
#include "shell/game/title/StartSceneSoundHelper.h"

void StartSceneAnimatorLogo::Describe(Type<StartSceneAnimatorLogo>& type) {
    type.Base<Component>()
        .Required("logo", &StartSceneAnimatorLogo::logo)
        .Required("logoStarPoint", &StartSceneAnimatorLogo::logoStarPoint)
        .Required("logoFinalPoint", &StartSceneAnimatorLogo::logoFinalPoint);
}

void StartSceneAnimatorLogo::Place(bool isShown, Ref<Object> point) {
    // A tween still running on the logo would move it away from the point set below.
    Tweens::Kill(logo, true);
    logo->SetActive(isShown);
    logo->SetPosition(point->Position());
}

void StartSceneAnimatorLogo::AnimateIn() {
    constexpr float FallSeconds = 1.2f;
    Tweens::Kill(logo, true);
    logo->SetActive(true);
    // The fall begins wherever the logo stands, so HideImmediately has to have put it at
    // logoStarPoint first.
    Tweens::Move(logo, logoFinalPoint->Position(), FallSeconds).SetEase(Ease::OutBounce);
    Tweens::PunchRotation(logo, {0, 0, 15}, FallSeconds, 8, 1);
    StartSceneSoundHelper::GetSoundPlayer()->Play(StartSceneGlobalValues::SoundLogo);
}
