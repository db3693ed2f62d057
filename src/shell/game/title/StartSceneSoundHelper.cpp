/*
 * Makes the title's sound player reachable through a singleton. Initialize sets it, so it has to
 * run before GetSoundPlayer.
 */
#include "shell/game/title/StartSceneSoundHelper.h"

#include "common/sound/SoundPlayer.h"

void StartSceneSoundHelper::Describe(Type<StartSceneSoundHelper>& type) {
    type.Base<Component>().Required("soundPlayer", &StartSceneSoundHelper::soundPlayer);
}

Ref<SoundPlayer> StartSceneSoundHelper::GetSoundPlayer() {
    return ExistingSingleton<StartSceneSoundHelper>()->soundPlayer;
}

void StartSceneSoundHelper::Initialize() {
    soundPlayer->Initialize();
    ExistingSingleton<StartSceneSoundHelper>() = this;
}
