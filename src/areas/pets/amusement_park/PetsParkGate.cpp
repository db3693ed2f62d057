/*
 * Swings the gate open and lets a delayed call shut it again. Open and Close both set the flag,
 * swap the two sets of sprites and play the animators, and Open also books the Close.
 */
#include "areas/pets/amusement_park/PetsParkGate.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

namespace {
constexpr float OpenSeconds = 3;
constexpr std::string_view CloseCall = "Close";
} // namespace

void PetsParkGate::Describe(Type<PetsParkGate>& type) {
    type.Base<Component>()
        .Required("animator", &PetsParkGate::animator)
        .Optional("nightAnimator", &PetsParkGate::nightAnimator)
        .Optional("openRenders", &PetsParkGate::openRenders)
        .Optional("closedRenders", &PetsParkGate::closedRenders)
        .Action("Open", &PetsParkGate::Open)
        .Action("Close", &PetsParkGate::Close);
}

void PetsParkGate::ToggleRenders(bool open) {
    for (const Ref<VectorSprite>& render : openRenders) render->SetEnabled(open);
    for (const Ref<VectorSprite>& render : closedRenders) render->SetEnabled(!open);
}

void PetsParkGate::Swing(bool open) {
    for (const Ref<StreetSVGAnimator>& each : {animator, nightAnimator}) {
        // The night animator is optional, so its reference may be empty.
        if (!each) continue;
        each->SetDirection(open);
        each->Play();
    }
}

void PetsParkGate::Open() {
    isOpen = true;
    ToggleRenders(true);
    // A gate already swinging open is left to finish instead of starting its swing again.
    if (!animator->IsPlaying() || !animator->Direction()) Swing(true);
    PropSound::ScenePlayer()->Play("General_Door_Plastic_Swing_Open"_sound, Self());
    // Drops the Close booked by an earlier Open, so the time counts from the latest one: opened at
    // 0 and 2 seconds, it shuts at 5, not 3.
    CancelCalls(CloseCall);
    CallLater(CloseCall, OpenSeconds, {this, &PetsParkGate::Close});
}

void PetsParkGate::Close() {
    isOpen = false;
    ToggleRenders(false);
    Swing(false);
    PropSound::ScenePlayer()->Play("General_Door_Plastic_Swing_Close"_sound, Self());
}
