/*
 * Chooses a scene's own tune by day and otherwise leaves the choice to the base player.
 */
#include "areas/pets/shell/PetsMusicPlayer.h"

void PetsMusicPlayer::Describe(Type<PetsMusicPlayer>& type) {
    type.Base<OddmereMusicPlayer>().Action("PlayFairytaleHarpBackgroundSound",
                                           &PetsMusicPlayer::PlayFairytaleHarpBackgroundSound);
}

void PetsMusicPlayer::PlayBackgroundSound(const std::string& sceneName) {
    // A scene called "Resort" would look for "BGM_Resort".
    const std::string tune = "BGM_" + sceneName;
    if (IsDay() && SoundInfo::Find(tune))
        ToggleToSound(tune);
    else
        OddmereMusicPlayer::PlayBackgroundSound(sceneName);
}

void PetsMusicPlayer::PlayFairytaleHarpBackgroundSound() {
    // Goes straight to the harp, whatever the hour or scene.
    ToggleToSound("BGM_Fairytale_Harp"_sound);
}
