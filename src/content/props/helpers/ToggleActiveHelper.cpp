/*
 * Switches a set of objects and keeps the state they were first given, so that Reset can return to
 * it. Toggle flips the state, then picks the sound and the effect by the new one. The delayed
 * variant replaces Toggle and calls SetGameObjectsActive directly, which is why it is silent. It
 * keeps one pending change for each direction.
 */
#include "content/props/helpers/ToggleActiveHelper.h"

#include "content/items/effects/EffectController.h"

void ToggleActiveHelper::Describe(Type<ToggleActiveHelper>& type) {
    using Helper = ToggleActiveHelper;
    type.Base<Component>()
        .Optional("isActive", &Helper::isActive)
        .Optional("gameobjectList", &Helper::gameobjectList)
        .Optional("isStaticItem", &Helper::isStaticItem)
        .Optional("isLoopSound", &Helper::isLoopSound)
        .Optional("activeSoundName", &Helper::activeSoundName)
        .Optional("inactiveSoundName", &Helper::inactiveSoundName)
        .Optional("fadeout", &Helper::fadeout)
        .Optional("effectController", &Helper::effectController)
        .Action("Toggle", &Helper::Toggle)
        .Action("Reset", &Helper::Reset)
        .Action("SetGameObjectsActive", &Helper::SetGameObjectsActive);
}

void ToggleActiveHelper::Initialize() {
    // Tests whether a state was stored, not its value, so a stored false counts too. A later call
    // would otherwise take the current state for the authored one.
    if (isActiveInDefaultState) return;
    isActiveInDefaultState = isActive;
    SetGameObjectsActive(isActive);
}

void ToggleActiveHelper::SetGameObjectsActive(bool active) {
    isActive = active;
    if (gameobjectList.empty()) Self()->SetActive(active);
    for (const auto& object : gameobjectList) object->SetActive(active);
}

void ToggleActiveHelper::Toggle() {
    // Comes first, as the sound and effect below are chosen by the changed `isActive`.
    SetGameObjectsActive(!isActive);

    // The custom fade applies only to a looping sound on a prop.
    sound.Replace(isActive ? activeSoundName : inactiveSoundName, Self(), !isStaticItem,
                  isLoopSound && isStaticItem ? fadeout : SoundPlayer::DefaultFade);

    if (!effectController) return;
    if (isActive)
        effectController->Play();
    else
        effectController->Stop();
}

void ToggleDelayActiveHelper::Describe(Type<ToggleDelayActiveHelper>& type) {
    // The base's Toggle action reaches the override here, since the method is virtual.
    type.Base<ToggleActiveHelper>()
        .Optional("delayActiveTime", &ToggleDelayActiveHelper::delayActiveTime)
        .Optional("delayDisactiveTime", &ToggleDelayActiveHelper::delayDisactiveTime);
}

void ToggleDelayActiveHelper::Toggle() {
    // The state changes only when the delay is over, so a second toggle during the wait asks for
    // the same side and restarts the wait. With a delay of 3, toggles at seconds 0 and 2 switch at
    // 5.
    const bool on = !IsActive();
    const float delay = on ? delayActiveTime : delayDisactiveTime;
    // A reference, so that the new wait is stored in the member itself.
    Pending& change = on ? switchOn : switchOff;
    change.Cancel();
    if (delay > 0)
        change = CallAfter(delay, {this, [this, on] { SetGameObjectsActive(on); }});
    else
        SetGameObjectsActive(on);
}
