/*
 * Turns the game's sound off on initialisation and waits for the scene manager to report that the
 * scene is ready. It then clears whatever was started in the meantime, turns sound on again after
 * a short delay and, if set to, starts the ambience.
 */
#include "content/props/SceneSoundPlayer.h"

#include "core/scenes/LocalSceneManager.h"
#include "shell/game/services/OddmereGameSettings.h"

namespace {

constexpr float SilenceAfterSetUpSeconds = 0.1f;

} // namespace

void SceneSoundPlayer::Describe(Type<SceneSoundPlayer>& type) {
    type.Base<SoundPlayer>()
        .Optional("ambientSoundName", &SceneSoundPlayer::ambientSoundName)
        .Optional("playAmbientOnInitialized", &SceneSoundPlayer::playAmbientOnInitialized)
        .Action("PlaySceneAmbient", &SceneSoundPlayer::PlaySceneAmbient)
        .Action("StopSceneAmbient", &SceneSoundPlayer::StopSceneAmbient);
}

void SceneSoundPlayer::Initialize() {
    SoundPlayer::Initialize();
    OddmereGameSettings::ToggleSound(false);
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &SceneSoundPlayer::OnSceneInitialized);
}

void SceneSoundPlayer::OnSceneInitialized() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &SceneSoundPlayer::OnSceneInitialized);
    // Must come before PlaySceneAmbient, or it would stop the ambience too.
    StopAll();
    CallAfter(SilenceAfterSetUpSeconds, {this, &SceneSoundPlayer::EnableSound});
    if (playAmbientOnInitialized) PlaySceneAmbient();
}

void SceneSoundPlayer::EnableSound() {
    OddmereGameSettings::ToggleSound(true);
}

void SceneSoundPlayer::PlaySceneAmbient() {
    // The id doubles as the "already on" flag, so a second call does not layer the ambience.
    if (ambientSoundId == NoSound && ambientSoundName) ambientSoundId = Play(ambientSoundName);
}

void SceneSoundPlayer::StopSceneAmbient() {
    // Clears the id first, so that the ambience can be started again.
    if (std::exchange(ambientSoundId, NoSound) != NoSound) Stop(ambientSoundName.Name());
}
