/*
 * Sends sounds to one player, found on first use, and keeps by name the id of each guarded play.
 * PlayOnceByName stores the id, IsTracked asks the player whether it still sounds, and StopByName
 * uses and drops it. The toggle is built from these.
 */
#include "content/props/helpers/SoundPlayerHelper.h"

#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"

void SoundPlayerHelper::Describe(Type<SoundPlayerHelper>& type) {
    type.Base<Component>()
        .Optional("soundPlayer", &SoundPlayerHelper::soundPlayer)
        .Action("PlayByName", &SoundPlayerHelper::PlayByName)
        .Action("PlayOnceByName", &SoundPlayerHelper::PlayOnceByName)
        .Action("ToggolePlayByName", &SoundPlayerHelper::ToggolePlayByName)
        .Action("StopByName", &SoundPlayerHelper::StopByName);
}

Ref<SoundPlayer> SoundPlayerHelper::Player() {
    if (soundPlayer) return soundPlayer;
    // The ids were those of a player that went with its scene.
    idsByName.clear();
    // Its own player is used only where there is no scene manager; otherwise the scene's player is
    // taken.
    const auto own = Get<SoundPlayer>();
    soundPlayer = own && !LocalSceneManager::Find() ? own : PropSound::ScenePlayer();
    return soundPlayer;
}

bool SoundPlayerHelper::IsTracked(const SoundInfo& sound) {
    // Must come before the search: Player() may clear the map, which would leave the iterator
    // dangling.
    const auto player = Player();
    const auto found = idsByName.find(sound.Name());
    // An id whose sound has ended counts as untracked, so the name can be played again.
    return found != idsByName.end() && player->IsSoundPlaying(found->second);
}

void SoundPlayerHelper::PlayByName(const SoundInfo& sound) {
    Player()->Play(sound, Self());
}

void SoundPlayerHelper::PlayOnceByName(const SoundInfo& sound) {
    if (!IsTracked(sound)) idsByName[sound.Name()] = Player()->Play(sound, Self());
}

void SoundPlayerHelper::ToggolePlayByName(const SoundInfo& sound) {
    if (IsTracked(sound))
        StopByName(sound);
    else
        PlayOnceByName(sound);
}

void SoundPlayerHelper::StopByName(const SoundInfo& sound) {
    if (IsTracked(sound)) Player()->Stop(idsByName[sound.Name()]);
    // Also drops the id of a sound that ended by itself; a name that is not there does no harm.
    idsByName.erase(sound.Name());
}
