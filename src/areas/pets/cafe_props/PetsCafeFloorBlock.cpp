/*
 * Plays a sound and fades a light in and out again when it is tapped or its linked area is
 * triggered. PlayInteract starts the fade in, whose completion calls FadeOut; that waits and then
 * runs the same tween helper towards 0. The two fades share colorTweener, so the block is at one
 * point of one cycle at a time.
 */
#include "areas/pets/cafe_props/PetsCafeFloorBlock.h"

#include "content/props/PropSound.h"
#include "core/areas/links/ActionAreaLink.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/drawing/Renderer.h"

void PetsCafeFloorBlock::Describe(Type<PetsCafeFloorBlock>& type) {
    type.Base<Component>()
        .Required("lightRender", &PetsCafeFloorBlock::lightRender)
        .Optional("linkToTrigger", &PetsCafeFloorBlock::linkToTrigger)
        .Optional("soundName", &PetsCafeFloorBlock::soundName)
        .Action("PlayInteract", &PetsCafeFloorBlock::PlayInteract);
}

void PetsCafeFloorBlock::OnLoaded() {
    if (!soundName) soundName = SoundInfo::Find("EnchantedCafe_Road_Bell"_sound);
}

void PetsCafeFloorBlock::OnFirstFrame() {
    SetAlpha(0);
    if (const auto tapChecker = GetInChildren<QZTapChecker>())
        tapChecker->OnTap.Bind(this, &PetsCafeFloorBlock::PlayInteract);
    if (linkToTrigger) linkToTrigger->OnLinkTriggered.Bind(this, &PetsCafeFloorBlock::PlayInteract);
}

void PetsCafeFloorBlock::PlayInteract() {
    PropSound::ScenePlayer()->Play(soundName, Self());
    // Ends a fade out that is still waiting or running, so that only one tween writes the alpha.
    KillAlphaTween();
    StartAlphaTweenTo(1, 0, {this, &PetsCafeFloorBlock::FadeOut});
}

void PetsCafeFloorBlock::StartAlphaTweenTo(float targetAlpha, float delay, Callback<> callback) {
    // The time follows the alpha still to cover, which keeps the speed constant: 0 to 1 takes 0.5
    // seconds, 0.6 to 1 only 0.2.
    const float seconds = std::abs(lightRender->Alpha() - targetAlpha) * SecondsPerAlpha;
    colorTweener = Tweens::ToFloat(
                       this, [this] { return lightRender->Alpha(); }, [this](float alpha) { SetAlpha(alpha); },
                       targetAlpha, seconds)
                       .SetEase(Ease::Linear)
                       .SetDelay(delay)
                       .OnComplete(std::move(callback));
}

void PetsCafeFloorBlock::SetAlpha(float alpha) {
    lightRender->SetAlpha(alpha);
}
