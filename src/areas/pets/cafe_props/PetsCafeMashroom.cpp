/*
 * Plays a clip and a sound whenever a bounce slot or a tap checker reports. Both sources are
 * optional and bound on the first frame to the same method, which has no guard: a new bounce
 * during the clip calls Play and sounds again.
 */
#include "areas/pets/cafe_props/PetsCafeMashroom.h"

#include "content/props/OddmereBounceSlot.h"
#include "content/props/PropSound.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"

void PetsCafeMashroom::Describe(Type<PetsCafeMashroom>& type) {
    type.Base<Component>()
        .Required("animation", &PetsCafeMashroom::animation)
        .Action("PlayAnimation", &PetsCafeMashroom::PlayAnimation);
}

void PetsCafeMashroom::OnFirstFrame() {
    // The bounce slot is sought among the children, the tap checker on this object itself.
    if (const auto bounceSlot = GetInChildren<OddmereBounceSlot>())
        bounceSlot->OnBounce.Bind(this, &PetsCafeMashroom::PlayAnimation);
    if (const auto tapChecker = Get<QZTapChecker>()) tapChecker->OnTap.Bind(this, &PetsCafeMashroom::PlayAnimation);
}

void PetsCafeMashroom::PlayAnimation() {
    animation->Play();
    PropSound::ScenePlayer()->Play("General_SpringRider"_sound, Self());
}
