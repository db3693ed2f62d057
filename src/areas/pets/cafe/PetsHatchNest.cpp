/*
 * Warms the egg lying in eggArea until its progress reaches 1, shakes it, and then has it release
 * its pet. The area callbacks set and clear egg, which OnFrame works on: arrival fixes the
 * duration, each frame adds the real time passed since the time stamp, and a delayed call runs
 * ChangeToPet. Progress is kept in the egg, while the nest saves the stamp and the count of
 * hatched pets. A scene that is being restored keeps the saved stamp, so that the time away counts
 * towards hatching.
 */
#include "areas/pets/cafe/PetsHatchNest.h"

#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsCafeGlow.h"
#include "common/sound/SoundName.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/animation/ClipPlayer.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

/// The scene is being built from the save, rather than played in.
bool IsRestoring() {
    const auto scene = LocalSceneManager::Find();
    return OddmereLoader::IsLoading() || (scene && !scene->IsInitialized());
}

} // namespace

void PetsHatchNest::Describe(Type<PetsHatchNest>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Pets.NestSaveData")
        .Saved("EggCount", &PetsHatchNest::currentEggCount)
        .Saved("TimeStamp", &PetsHatchNest::timeStamp)
        .Optional("minHatchTime", &PetsHatchNest::minHatchTime)
        .Optional("maxHatchTime", &PetsHatchNest::maxHatchTime)
        .Required("eggShakeAnimation", &PetsHatchNest::eggShakeAnimation)
        .Optional("maxTimeEggCount", &PetsHatchNest::maxTimeEggCount)
        .Optional("curve", &PetsHatchNest::curve)
        .Optional("hatchEffect", &PetsHatchNest::hatchEffect)
        .Optional("changeEffect", &PetsHatchNest::changeEffect)
        .Required("guideReference", &PetsHatchNest::guideReference)
        .Required("eggArea", &PetsHatchNest::eggArea)
        .Required("glow", &PetsHatchNest::glow)
        .Action("ChangeToPet", &PetsHatchNest::ChangeToPet);
}

Vec3 PetsHatchNest::GetPosition() const {
    return guideReference->Position();
}

void PetsHatchNest::ToggleHint(bool on) {
    glow->ToggleGlow(on, true);
}

// With the default limits and 5 pets hatched, t is 0.5; if the curve gives 0.5 there, the egg
// takes 30 + 90 * 0.5 = 75 seconds.
float PetsHatchNest::GetHatchDuration() const {
    const float t = float(currentEggCount) / float(std::max(maxTimeEggCount, 1));
    return minHatchTime + (maxHatchTime - minHatchTime) * std::clamp(curve.Evaluate(t), 0.f, 1.f);
}

// Saving

void PetsHatchNest::ApplySaveData(std::shared_ptr<SaveData> data) {
    // Taken before the base class runs, which can read the saved TimeStamp into the field.
    const float now = timeStamp;
    SaveableObjectStatic::ApplySaveData(std::move(data));
    // Only a rebuild carries the time spent away; the egg that is found in the nest then keeps this stamp.
    if (!IsRestoring()) timeStamp = now;
}

// Hatching

Ref<HatchableEgg> PetsHatchNest::IsEgg(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) const {
    return area == eggArea ? item.As<HatchableEgg>() : nullptr;
}

void PetsHatchNest::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemAttachedToOwnedArea(area, item);
    // What sits in front of the nest, such as the pet that has just hatched, has nothing to do with its egg.
    if (area == eggArea) glow->ToggleEnableGlow(false);
}

void PetsHatchNest::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemInPositionInOwnedArea(area, item);
    const Ref<HatchableEgg> arrived = IsEgg(area, item);
    if (!arrived) return;
    egg = arrived;
    currentDuration = GetHatchDuration();
    // An egg laid during play starts from now; a restored one gets the whole time since the saved
    // stamp on its first frame.
    if (!IsRestoring()) timeStamp = Time::RealNow();
    if (!hatching.IsPlaying()) hatching.Play("EnchantedCafe_Egg_Hatching"_sound, Self());
    ToggleHatchEffect(true);
}

void PetsHatchNest::OnFrame() {
    if (!egg) return;
    const float now = Time::RealNow();
    if (egg->HatchProgress() < 1) {
        // A stamp of an earlier run of the app can lie ahead of this run's clock; that counts as no time.
        const float away = std::max(now - timeStamp, 0.f);
        // With a duration of 60 seconds, 15 seconds since the stamp add 0.25. The lower bound
        // keeps a duration of zero from dividing, and SetHatchProgress holds a long absence to 1.
        egg->SetHatchProgress(egg->HatchProgress() + away / std::max(currentDuration, Time::StepSeconds));
        timeStamp = now;
        return;
    }
    if (!eggShakeAnimation->IsPlaying()) eggShakeAnimation->Play();
    // This is reached every frame until the pet is out, so the call is set only if none is
    // waiting.
    if (!HasCall(ChangeToPetCall))
        CallLater(ChangeToPetCall, eggShakeAnimation->GetClip().length, {this, &PetsHatchNest::ChangeToPet});
}

void PetsHatchNest::ChangeToPet() {
    // The field egg stays set until the shell has been told to go: if that detaches it,
    // OnItemDetachedFromOwnedArea must still match it to stop the shaking and the effect. The
    // local name hides the sound member hatching.
    const Ref<HatchableEgg> hatching = egg;
    if (!hatching) return;
    if (changeEffect) changeEffect->Play();
    PropSound::ScenePlayer()->Play("EnchantedCafe_Egg_Crack"_sound, Self());
    hatching->ChangeToPet();
    ++currentEggCount;
    if (interactDelegate) interactDelegate(this);
    egg = nullptr;
}

void PetsHatchNest::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemDetachedFromOwnedArea(area, item);
    if (area != eggArea) return;
    if (item == egg) {
        egg = nullptr;
        // A call left waiting could crack the next egg laid here too early.
        CancelCalls(ChangeToPetCall);
        ResetEggShakeAnimation();
        ToggleHatchEffect(false);
    }
    StopHatchingSound();
    glow->ToggleEnableGlow(true);
}

void PetsHatchNest::ResetEggShakeAnimation() {
    Clip& shake = eggShakeAnimation->GetClip();
    // Sampling at time zero puts the clip's first pose back before it stops, so nothing stays
    // tilted in mid-shake.
    shake.time = 0;
    eggShakeAnimation->Sample();
    eggShakeAnimation->Stop();
}

void PetsHatchNest::ToggleHatchEffect(bool on) {
    if (!hatchEffect) return;
    if (on) {
        hatchEffect->Self()->SetActive(true);
        hatchEffect->Play();
    } else {
        hatchEffect->Stop();
        hatchEffect->Self()->SetActive(false);
    }
}

void PetsHatchNest::StopHatchingSound() {
    hatching.Stop();
}
