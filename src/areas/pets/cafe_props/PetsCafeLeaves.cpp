/*
 * Plays a clip, an effect and a sound together on a tap. A tap checker among the children, if
 * there is one, leads to OnTap, and so does the action of that name.
 */
#include "areas/pets/cafe_props/PetsCafeLeaves.h"

#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"

void PetsCafeLeaves::Describe(Type<PetsCafeLeaves>& type) {
    type.Base<Component>()
        .Required("leavesAnimation", &PetsCafeLeaves::leavesAnimation)
        .Required("leavesPartilce", &PetsCafeLeaves::leavesPartilce)
        .Action("OnTap", &PetsCafeLeaves::OnTap);
}

void PetsCafeLeaves::OnFirstFrame() {
    if (const auto tapChecker = GetInChildren<QZTapChecker>()) tapChecker->OnTap.Bind(this, &PetsCafeLeaves::OnTap);
}

void PetsCafeLeaves::OnTap() {
    // The clip is the lock for all three: while it plays, neither effect nor sound starts again.
    if (leavesAnimation->IsPlaying()) return;
    leavesAnimation->Play();
    leavesPartilce->Play();
    PropSound::ScenePlayer()->Play("AmusementPark_Bush"_sound, Self());
}
