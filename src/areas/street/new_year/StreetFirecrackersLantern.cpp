#include "areas/street/new_year/StreetFirecrackersLantern.h"

#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"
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
    if (const auto scene = LocalSceneManager::Find(); !scene || scene->IsAuthoring()) return;
    isLighten = lighten;
    const auto sounds = ItemSoundManager::Instance();
    if (isLighten) {
        if (soundID == -1) soundID = sounds->PlayCustomItemSound(lightOnSound.Name(), Self());
        if (!effect->IsPlaying()) effect->Play();
        return;
    }
    if (soundID != -1) sounds->StopCustomItemSound(std::exchange(soundID, -1));
    if (effect->IsPlaying()) effect->Stop();
}

void StreetFirecrackersLantern::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    StreetLantern::OnWrapEffectToggled(wrapped, bySaveData);
    if (wrapped) ToggleLight(false);
}

void StreetFirecrackersLantern::ToggleObject(ObjectState state, bool withChildren) {
    StreetLantern::ToggleObject(state, withChildren);
    if (state != ObjectState::Active) ToggleLight(false);
}
