/*
 * Holds a two-sided switch and, apart from it, a random chooser. The switch flips its state,
 * raises the event of the new side and then replaces the sound. The chooser raises the event of
 * one RandomChoice, and what happens then is up to the listeners.
 */
#include "content/props/helpers/ToggleHelper.h"

void ToggleHelper::Describe(Type<ToggleHelper>& type) {
    type.Base<Component>()
        .Optional("onSound", &ToggleHelper::onSound)
        .Optional("offSound", &ToggleHelper::offSound)
        .Optional("isToggleOn", &ToggleHelper::isToggleOn)
        .Optional("isItem", &ToggleHelper::isItem)
        .Action("Toggle", &ToggleHelper::Toggle)
        .Raises("toggleOn", &ToggleHelper::ToggleOn)
        .Raises("toggleOff", &ToggleHelper::ToggleOff);
}

void ToggleHelper::Toggle() {
    isToggleOn = !isToggleOn;
    (isToggleOn ? ToggleOn : ToggleOff).Raise();
    sound.Replace(isToggleOn ? onSound : offSound, Self(), isItem);
}

void RandomChoice::Describe(Type<RandomChoice>& type) {
    type.Base<Component>().Raises("OnChosen", &RandomChoice::OnChosen);
}

void ToggleRandomHelper::Describe(Type<ToggleRandomHelper>& type) {
    type.Base<Component>()
        .Optional("toggle", &ToggleRandomHelper::toggle)
        .Action("Toggle", &ToggleRandomHelper::Toggle);
}

void ToggleRandomHelper::OnLoaded() {
    // The search is made only when data lists no choices. Inactive children can be chosen too.
    if (toggle.empty()) toggle = GetAllInChildren<RandomChoice>(Inactive::Include);
}

void ToggleRandomHelper::Toggle() {
    // An empty list is passed over, so the pick has something to choose from.
    if (!toggle.empty()) Random::Pick(toggle)->OnChosen.Raise();
}
