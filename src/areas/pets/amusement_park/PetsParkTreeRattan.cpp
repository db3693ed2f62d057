/*
 * Switches a hanging plant between a swaying look and a rolled-up look, each with its own animator
 * and sprite. Timers repeat the sway and unroll the plant after a touch, while another touch
 * unrolls it early. Both rolls use tapAnimator, forwards for up and backwards for down, and the
 * end of the downward roll hands back to the sway. A touch must cancel both timers before it
 * changes the look, or an old one could swap the sprites during a roll.
 */
#include "areas/pets/amusement_park/PetsParkTreeRattan.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

namespace {
constexpr std::string_view SwayCall = "Sway";
constexpr std::string_view RollDownCall = "RollDown";
} // namespace

void PetsParkTreeRattan::Describe(Type<PetsParkTreeRattan>& type) {
    type.Base<Component>()
        .Required("idleAnimator", &PetsParkTreeRattan::idleAnimator)
        .Required("tapAnimator", &PetsParkTreeRattan::tapAnimator)
        .Optional("effect", &PetsParkTreeRattan::effect)
        .Optional("nightRender", &PetsParkTreeRattan::nightRender);
}

void PetsParkTreeRattan::Initialize() {
    if (std::exchange(initialized, true) || !LocalSceneManager::Find()) return;
    idleRender = idleAnimator->SvgRender();
    tapRender = tapAnimator->SvgRender();
    // The random first wait keeps several plants from swaying in step.
    CallLater(SwayCall, Random::Range(1.f, 5.f), {this, &PetsParkTreeRattan::PlayIdleAnimationRandomly});
    if (const auto receiver = GetInChildren<QZRaycastReceiver>(Inactive::Include))
        receiver->OnTouch.Bind({this, &PetsParkTreeRattan::HandleOnTouch});
}

void PetsParkTreeRattan::PlayIdleAnimationRandomly() {
    idleAnimator->SetWrapMode(StreetSVGAnimator::WrapMode::ONCE);
    idleAnimator->SetDirection(true);
    idleAnimator->SetProgress(0);
    idleAnimator->UpdateFrame(0);
    idleAnimator->Restart();
    if (idleRender) idleRender->SetEnabled(true);
    if (tapRender) tapRender->SetEnabled(false);
    // Books the next run itself, so the sway repeats until a touch cancels SwayCall.
    CallLater(SwayCall, Random::Range(6.f, 9.f), {this, &PetsParkTreeRattan::PlayIdleAnimationRandomly});
}

void PetsParkTreeRattan::OnLateFrame() {
    if (!nightRender) return;
    // Follows whichever sprite is enabled, with the idle one as the fallback.
    const auto shown = tapRender && tapRender->IsEnabled() ? tapRender : idleRender;
    if (shown) nightRender->SetPicture(shown->GetPicture());
}

void PetsParkTreeRattan::HandleOnTouch(const QZRaycastHit&) {
    // The flag flips first and then names the look to go to: the first touch makes it false and
    // rolls up, and a second one before the 5 to 10 s are over rolls down at once.
    idle = !idle;
    CancelCalls(RollDownCall);
    CancelCalls(SwayCall);
    if (idle) {
        RollDown();
    } else {
        RollUp();
        CallLater(RollDownCall, Random::Range(5.f, 10.f), {this, &PetsParkTreeRattan::TimedRollDown});
    }
    // Quick repeated touches let a running effect or rustle finish instead of starting it again.
    if (effect && !effect->IsPlaying()) effect->Play();
    const auto player = PropSound::ScenePlayer();
    if (!player->IsSoundPlaying("AmusementPark_Bush"_sound)) player->Play("AmusementPark_Bush"_sound, Self());
}

void PetsParkTreeRattan::RollUp() {
    idleAnimator->Stop();
    if (idleRender) idleRender->SetEnabled(false);
    if (tapRender) tapRender->SetEnabled(true);
    // A touch can interrupt a roll down whose handler is still bound; left there, it would start
    // the sway when this upward roll ends.
    tapAnimator->OnComplete.Remove({this, &PetsParkTreeRattan::OnRollDownFinished});
    tapAnimator->SetDirection(true);
    tapAnimator->Restart();
}

void PetsParkTreeRattan::RollDown() {
    if (idleRender) idleRender->SetEnabled(false);
    if (tapRender) tapRender->SetEnabled(true);
    tapAnimator->OnComplete.Bind({this, &PetsParkTreeRattan::OnRollDownFinished});
    tapAnimator->SetDirection(false);
    tapAnimator->Restart();
}

void PetsParkTreeRattan::TimedRollDown() {
    // The timer has no touch to flip the flag, and without this the next touch would try to roll
    // down again.
    idle = true;
    RollDown();
}

void PetsParkTreeRattan::OnRollDownFinished(Ref<StreetSVGAnimator>) {
    // Unbound after use, so that it answers for one roll down and not for a later roll up.
    tapAnimator->OnComplete.Remove({this, &PetsParkTreeRattan::OnRollDownFinished});
    PlayIdleAnimationRandomly();
}
