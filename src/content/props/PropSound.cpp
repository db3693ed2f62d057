/*
 * Picks a player, starts a sound on it and keeps the player together with the id that the play
 * returned. That pair is what Stop works on later, since an id means something only to the player
 * that gave it out. The Play overloads store both at once and leave them untouched when there is
 * nothing to play.
 */
#include "content/props/PropSound.h"

#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"

Ref<SoundPlayer> PropSound::ScenePlayer() {
    const auto scene = LocalSceneManager::Find();
    return scene && scene->GetSoundPlayer() ? scene->GetSoundPlayer() : ItemSoundManager::Instance()->GetSoundPlayer();
}

Ref<SoundPlayer> PropSound::ItemPlayer() {
    return ItemSoundManager::Instance()->GetSoundPlayer();
}

void PropSound::PlayOnce(const SoundInfo& sound, Ref<Object> at) {
    // The temporary goes away at once, but it has no destructor that stops the sound, so the sound
    // plays on.
    PropSound().Play(sound, at);
}

void PropSound::PlayRefusal(Ref<Object> at) {
    ScenePlayer()->Play("UI_Wrong"_sound, at);
}

void PropSound::Play(const SoundInfo& sound, Ref<Object> at) {
    if (sound) Play(ScenePlayer(), sound, at);
}

void PropSound::Play(std::string_view name, Ref<Object> at) {
    if (!name.empty()) Play(ScenePlayer(), name, at);
}

void PropSound::Play(Ref<SoundPlayer> on, const SoundInfo& sound, Ref<Object> at) {
    if (!sound || !on) return;
    player = on;
    id = player->Play(sound, at);
}

void PropSound::Play(Ref<SoundPlayer> on, std::string_view name, Ref<Object> at) {
    if (name.empty() || !on) return;
    player = on;
    id = player->Play(name, at);
}

void PropSound::PlayAsItem(const SoundInfo& sound, Ref<Object> at, bool allowDuplicate) {
    if (sound) PlayAsItem(std::string_view(sound.Name()), at, allowDuplicate);
}

void PropSound::PlayAsItem(std::string_view name, Ref<Object> at, bool allowDuplicate) {
    if (name.empty()) return;
    const auto items = ItemSoundManager::Instance();
    const int started = items->PlayCustomItemSound(name, at, allowDuplicate);
    // A refused duplicate leaves the sound that is playing to be stopped.
    if (started == SoundPlayer::NoSound) return;
    player = items->GetSoundPlayer();
    id = started;
}

void PropSound::Replace(const SoundInfo& next, Ref<Object> at, bool asItem, float fadeOut) {
    // Has to come first, as the new play overwrites the id needed to stop the old one. With an
    // empty `next` this is all that happens.
    Stop(fadeOut);
    if (asItem)
        PlayAsItem(next, at);
    else
        Play(next, at);
}

void PropSound::Stop(float fadeOut) {
    if (player && IsTracked()) player->Stop(id, fadeOut);
    // Makes a second Stop do nothing. The player is kept, so IsTracked goes by the id alone.
    id = SoundPlayer::NoSound;
}

void PropSound::StopAsItem() {
    Stop(ItemSoundManager::FadeOutSeconds);
}
