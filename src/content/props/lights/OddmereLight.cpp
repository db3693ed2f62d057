/*
 * Switches a lamp's pictures, effect and sound, and reports its state to whoever initialised it. A
 * controller calls Initialize with a callback; OnFirstFrame does so with an empty one if nobody
 * has. Later touches go through OnTouch to ToggleLight.
 */
#include "content/props/lights/OddmereLight.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void OddmereLight::Describe(Type<OddmereLight>& type) {
    type.Base<Component>()
        .Required("receiver", &OddmereLight::receiver)
        .Optional("onSVG", &OddmereLight::onSVG)
        .Optional("offSVG", &OddmereLight::offSVG)
        .Derived("effect", &OddmereLight::effect)
        .Optional("lit", &OddmereLight::on)
        .Optional("weight", &OddmereLight::weight)
        .Action("ToggleLight", &OddmereLight::ToggleLight)
        .Action("Toggle", &OddmereLight::OnTouch);
}

OddmereLightInfo OddmereLight::Initialize(Callback<OddmereLightInfo> toggled) {
    isClaimed = true;
    // This runs before the new callback is stored, so the caller learns the starting state from
    // the return value alone.
    ToggleLight(on);
    toggleDelegate = std::move(toggled);
    receiver->OnTouch.Bind(this, &OddmereLight::OnTouch);
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &OddmereLight::OnSceneInitialized);
    return Info();
}

void OddmereLight::OnFirstFrame() {
    const auto scene = LocalSceneManager::Find();
    if (isClaimed || !scene) return;
    Initialize({});
    // The scene may already be initialised by now, in which case waiting for its event could leave
    // the lamp silent.
    isInit = scene->IsInitialized();
}

void OddmereLight::ToggleLight(bool lit) {
    on = lit;
    if (onSVG) {
        onSVG->SetEnabled(on);
        // What is drawn with the lit picture, such as the glow it casts by night, goes out with it.
        if (onSVG->Self() != Self()) onSVG->Self()->SetActive(on);
    }
    if (offSVG) offSVG->SetEnabled(!on);
    if (effect) {
        // The effect is stopped before its object goes inactive, and played only after it is
        // active again.
        if (!on) effect->Stop();
        effect->Self()->SetActive(on);
        if (on) effect->Play();
    }
    toggleDelegate(Info());
    if (isInit) PropSound::ScenePlayer()->Play(on ? "General_Light_On"_sound : "General_Light_Off"_sound, Self());
}
