/*
 * Runs a cycle that offers one egg, waits until it is taken, and lets a countdown pass before the
 * next. Reload has the tree area move the eggs into place, the area calls EnableFirstEgg when the
 * front one arrives, picking it up leads to OnEggTaken, and the hourglass calls Reload when it has
 * run out. The cycle starts once the scene is initialized. currentEggCount grows with each egg
 * offered and sets the length of the wait.
 */
#include "areas/pets/cafe/PetsHatchEggTree.h"

#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/cafe/PetsHatchTreeArea.h"
#include "areas/pets/cafe/PetsTreeHourglass.h"
#include "common/sound/SoundName.h"
#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/animation/ClipPlayer.h"
#include "shell/game/loading/OddmereLoader.h"

void PetsHatchEggTree::Describe(Type<PetsHatchEggTree>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("eggArea", &PetsHatchEggTree::eggArea)
        .Required("hintAnimation", &PetsHatchEggTree::hintAnimation)
        .Required("hintReference", &PetsHatchEggTree::hintReference)
        .Optional("minCooldown", &PetsHatchEggTree::minCooldown)
        .Optional("maxCooldown", &PetsHatchEggTree::maxCooldown)
        .Optional("maxTimeEggCount", &PetsHatchEggTree::maxTimeEggCount)
        .Optional("curve", &PetsHatchEggTree::curve)
        .Required("guideReference", &PetsHatchEggTree::guideReference)
        .Required("glow", &PetsHatchEggTree::glow)
        .Action("PlayEggHintAnimation", &PetsHatchEggTree::PlayEggHintAnimation)
        .Action("PlayEggPopSound", &PetsHatchEggTree::PlayEggPopSound);
}

void PetsHatchEggTree::Initialize() {
    SaveableObjectStatic::Initialize();
    hourglass = GetInChildren<PetsTreeHourglass>(Inactive::Include);
    // Until an egg is offered, a hint from the guide cannot light the glow.
    glow->ToggleEnableGlow(false);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &PetsHatchEggTree::OnSceneInitialized);
}

void PetsHatchEggTree::OnSceneInitialized() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetsHatchEggTree::OnSceneInitialized);
    Reload();
}

Vec3 PetsHatchEggTree::GetPosition() const {
    return guideReference->Position();
}

void PetsHatchEggTree::ToggleHint(bool on) {
    glow->ToggleGlow(on, true);
}

void PetsHatchEggTree::Reload() {
    // The tween is needed, since EnableFirstEgg is called only when a tweened move ends.
    eggArea->ReloadEggs({this, &PetsHatchEggTree::EnableFirstEgg}, true);
    PropSound::ScenePlayer()->Play("EnchantedCafe_Tree_Egg"_sound, Self());
}

void PetsHatchEggTree::EnableFirstEgg() {
    const Ref<Object> readyEgg = eggArea->SetupFirstEgg({this, &PetsHatchEggTree::OnEggTaken});
    if (!readyEgg) return;
    ++currentEggCount;
    PlayEggHintAnimation(readyEgg);
    // Enabling has to come first, because a disabled glow ignores a call to light it.
    glow->ToggleEnableGlow(true);
    glow->ToggleGlow(true, true);
    if (!OddmereLoader::IsLoading()) PropSound::ScenePlayer()->Play("EnchantedCafe_Tree_Egg_Pop"_sound, Self());
}

void PetsHatchEggTree::PlayEggHintAnimation(Ref<Object> readyEgg) {
    egg = readyEgg;
    hintAnimation->Play();
}

void PetsHatchEggTree::OnLateFrame() {
    if (!egg || !hintAnimation->IsPlaying()) return;
    // While the clip plays, the egg copies the pose of hintReference frame by frame.
    egg->SetPosition(hintReference->Position());
    egg->SetLocalRotation(hintReference->LocalRotation());
    egg->SetLocalScale(hintReference->LocalScale());
}

void PetsHatchEggTree::OnEggTaken() {
    StartCountdown();
    ResetEggHint();
    if (interactDelegate) interactDelegate(this);
    glow->ToggleEnableGlow(false);
}

void PetsHatchEggTree::StartCountdown() {
    hourglass->StartAnimation(GetCurrentCoolDown(), {this, &PetsHatchEggTree::Reload});
}

// The egg just taken is already counted, so with the default limits the first wait uses t = 1/10;
// a curve value of 0.5 there gives 5 + 25 * 0.5 = 17.5 seconds.
float PetsHatchEggTree::GetCurrentCoolDown() const {
    // A count of none would divide by nothing.
    const float t = float(currentEggCount) / float(std::max(maxTimeEggCount, 1));
    return minCooldown + (maxCooldown - minCooldown) * std::clamp(curve.Evaluate(t), 0.f, 1.f);
}

void PetsHatchEggTree::ResetEggHint() {
    // With egg empty, OnLateFrame can no longer pull the dragged egg back to the hint's pose.
    egg = nullptr;
    hintAnimation->Stop();
}

void PetsHatchEggTree::PlayEggPopSound() {
    PropSound::ScenePlayer()->Play("EnchantedCafe_Egg_Wobble"_sound, Self());
}
