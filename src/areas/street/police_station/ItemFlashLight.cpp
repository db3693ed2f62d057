#include "areas/street/police_station/ItemFlashLight.h"

#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"

void ItemFlashLight::Describe(Type<ItemFlashLight>& type) {
    type.Base<ItemHeldEffect>();
}

void ItemFlashLight::TryPlayEffect() {
    if (!CanPlay()) return;
    effect->Play();
    ItemSoundManager::Instance()->PlayCustomItemSound("SFX_Flashlight_On"_sound, Self());
}

void ItemFlashLight::StopEffect() {
    effect->Stop();
    // Also when it was dark already: the click is the switch's, not the light's.
    ItemSoundManager::Instance()->PlayCustomItemSound("SFX_Flashlight_Off"_sound, Self());
}
