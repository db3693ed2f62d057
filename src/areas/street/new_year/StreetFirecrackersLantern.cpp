/*
 * Lights the firecrackers by playing an effect and a tracked sound, and puts them out by stopping
 * both. The state kept in isLighten is applied once more when the scene is initialized. Wrapping
 * the item or taking it out of the Active state puts it out.
 */
#include "areas/street/new_year/StreetFirecrackersLantern.h"

#include "content/items/effects/EffectController.h"
#include "core/scenes/LocalSceneManager.h"

void StreetFirecrackersLantern::Describe(Type<StreetFirecrackersLantern>& type) {
    type.Base<StreetLantern>().Required("effect", &StreetFirecrackersLantern::effect);
}

void StreetFirecrackersLantern::Initialize() {
    StreetLantern::Initialize();
    if (const auto scene = LocalSceneManager::Find(); scene && !scene->IsAuthoring())
        scene->OnSceneInitialized.Bind(this, &StreetFirecrackersLantern::RelightAfterLoading);
}

void StreetFirecrackersLantern::ToggleLight(bool lighten) {
    // Returning here leaves isLighten as it was.
    if (const auto scene = LocalSceneManager::Find(); !scene || scene->IsAuthoring()) return;
    isLighten = lighten;
    if (isLighten) {
        // Sound and effect are each checked first, so lighting what is already lit starts neither
        // twice.
        if (!lightSound.IsTracked()) lightSound.PlayAsItem(lightOnSound, Self());
        if (!effect->IsPlaying()) effect->Play();
        return;
    }
    lightSound.StopAsItem();
    if (effect->IsPlaying()) effect->Stop();
}

void StreetFirecrackersLantern::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    StreetLantern::OnWrapEffectToggled(wrapped, bySaveData);
    // This clears isLighten, so unwrapping does not light it again.
    if (wrapped) ToggleLight(false);
}

void StreetFirecrackersLantern::ToggleObject(ObjectState state, bool withChildren) {
    StreetLantern::ToggleObject(state, withChildren);
    if (state != ObjectState::Active) ToggleLight(false);
}
