/*
 * Applies one on/off state to two opposite groups of objects, a set of effects and an optional
 * light. Initialize applies the starting state silently; once the scene reports that it is ready,
 * each Toggle also plays a sound.
 */
#include "areas/mall/shops/MallLight.h"

#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "content/props/lights/LightController.h"
#include "core/scenes/LocalSceneManager.h"

void MallLight::Describe(Type<MallLight>& type) {
    type.Base<Component>()
        .Optional("on", &MallLight::on)
        .Optional("lightValue", &MallLight::lightValue)
        .Optional("onList", &MallLight::onList)
        .Optional("offList", &MallLight::offList)
        .Optional("light", &MallLight::light)
        .Optional("effectList", &MallLight::effectList)
        .Action("Toggle", static_cast<void (MallLight::*)()>(&MallLight::Toggle));
}

void MallLight::Initialize() {
    // If no scene is found, isInit stays false and the switch works without sound.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallLight::OnSceneInitialized);
    Toggle(on);
}

void MallLight::OnSceneInitialized() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &MallLight::OnSceneInitialized);
    isInit = true;
}

// The state is applied even if it is unchanged, so a second Toggle(true) plays the effects and the
// sound again.
void MallLight::Toggle(bool isOn) {
    on = isOn;
    // Empty entries in these lists are skipped, and an object in offList is active exactly when
    // the switch is off.
    for (const Ref<Object>& object : onList)
        if (object) object->SetActive(on);
    for (const Ref<Object>& object : offList)
        if (object) object->SetActive(!on);
    for (const Ref<EffectController>& effect : effectList) {
        if (!effect) continue;
        if (on)
            effect->Play();
        else
            effect->Stop();
    }
    if (light) {
        if (on)
            light->Light(lightValue);
        else
            light->Dark(lightValue);
    }
    if (isInit)
        LocalSceneManager::Instance()->GetSoundPlayer()->Play(on ? "General_Light_On"_sound : "General_Light_Off"_sound,
                                                              Self());
}
