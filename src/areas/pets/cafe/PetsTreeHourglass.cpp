/*
 * Plays a countdown in two stages, first the glass turning over and then the sand running, and
 * calls back at the end. Each stage shows its own picture and hides the other's. The handlers
 * remove themselves as they run, so the next countdown does not bind them twice.
 */
#include "areas/pets/cafe/PetsTreeHourglass.h"

#include "common/sound/SoundName.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float LeastSandSeconds = 1;

} // namespace

void PetsTreeHourglass::Describe(Type<PetsTreeHourglass>& type) {
    type.Base<Component>()
        .Required("turnAnimator", &PetsTreeHourglass::turnAnimator)
        .Required("sandAnimator", &PetsTreeHourglass::sandAnimator);
}

bool PetsTreeHourglass::IsAnimating() const {
    return sandAnimator->IsPlaying() || turnAnimator->IsPlaying();
}

void PetsTreeHourglass::StartAnimation(float duration, Callback<> callback) {
    AnimationFinishDelegate = std::move(callback);
    // The turn counts towards the wait: with a turn of 2 seconds, a duration of 10 leaves 8 for
    // the sand, while one of 2.5 is raised to 1 and lasts 3 in all.
    sandDuration = std::max(LeastSandSeconds, duration - turnAnimator->Duration());

    PropSound::ScenePlayer()->Play("EnchantedCafe_Hourglass_Rotate"_sound, Self());
    sandAnimator->SvgRender()->SetEnabled(false);
    turnAnimator->SvgRender()->SetEnabled(true);
    turnAnimator->OnComplete.Bind(this, &PetsTreeHourglass::OnTurnFinished);
    turnAnimator->Restart();
}

void PetsTreeHourglass::OnTurnFinished() {
    turnAnimator->OnComplete.Remove(this, &PetsTreeHourglass::OnTurnFinished);
    if (!sandSound.IsPlaying()) sandSound.Play("EnchantedCafe_Tree_Timer_Loop"_sound, Self());
    sandAnimator->SvgRender()->SetEnabled(true);
    turnAnimator->SvgRender()->SetEnabled(false);
    // Spreads the frames over the sand's time: 40 frames in 8 seconds play at 5 a second.
    sandAnimator->SetFramePerSecond(float(sandAnimator->Frames().size()) / sandDuration);
    sandAnimator->OnComplete.Bind(this, &PetsTreeHourglass::OnSandFinished);
    sandAnimator->Restart();
}

void PetsTreeHourglass::OnSandFinished() {
    sandSound.Stop();
    PropSound::ScenePlayer()->Play("EnchantedCafe_Tree_Timer_End"_sound, Self());
    sandAnimator->OnComplete.Remove(this, &PetsTreeHourglass::OnSandFinished);
    // Emptied before the call, so that the callback may start a new countdown.
    std::exchange(AnimationFinishDelegate, nullptr)();
}
