/*
 * Turns the light on or off on a quick tap. OnTouch sets a deadline and OnRelease flips lightOn
 * only if the finger leaves before it.
 */
#include "areas/pets/first_aid/FirstAidCenterAstralLampLightToggle.h"

#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/ObjectTappable.h"

void FirstAidCenterAstralLampLightToggle::Describe(Type<FirstAidCenterAstralLampLightToggle>& type) {
    type.Base<Component>()
        .Required("lightOn", &FirstAidCenterAstralLampLightToggle::lightOn)
        .Derived("tappable", &FirstAidCenterAstralLampLightToggle::tappable)
        .Optional("touchInterval", &FirstAidCenterAstralLampLightToggle::touchInterval)
        .Action("OnTouch", &FirstAidCenterAstralLampLightToggle::OnTouch)
        .Action("OnRelease", &FirstAidCenterAstralLampLightToggle::OnRelease);
}

void FirstAidCenterAstralLampLightToggle::Initialize() {
    tappable->TouchAction.Bind(this, &FirstAidCenterAstralLampLightToggle::OnTouch);
    tappable->TouchUpAction.Bind(this, &FirstAidCenterAstralLampLightToggle::OnRelease);
}

void FirstAidCenterAstralLampLightToggle::OnTouch() {
    // With the default interval of 0.2, a touch at 10.0 sets the deadline to 10.2: a release at
    // 10.15 toggles, one at 10.2 or later does not.
    overdueTime = Time::Now() + touchInterval;
}

void FirstAidCenterAstralLampLightToggle::OnRelease() {
    // The deadline starts at 0, so a release that no touch came before changes nothing.
    if (Time::Now() >= overdueTime) return;
    const bool on = !lightOn->IsActiveSelf();
    lightOn->SetActive(on);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play(on ? "General_Light_On"_sound : "General_Light_Off"_sound,
                                                          Self());
}
