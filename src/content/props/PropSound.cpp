#include "content/props/PropSound.h"

#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"

Ref<SoundPlayer> PropSound::ScenePlayer() {
    const auto scene = LocalSceneManager::Find();
    return scene && scene->GetSoundPlayer() ? scene->GetSoundPlayer() : ItemSoundManager::Instance()->GetSoundPlayer();
}

void PropSound::PlayOnce(const SoundInfo& sound, Ref<Object> at) {
    PropSound().Play(sound, at);
}

void PropSound::Play(const SoundInfo& sound, Ref<Object> at) {
    if (!sound) return;
    player = ScenePlayer();
    id = player->Play(sound, at);
}

void PropSound::PlayAsItem(const SoundInfo& sound, Ref<Object> at, bool allowDuplicate) {
    if (!sound) return;
    const auto items = ItemSoundManager::Instance();
    const int started = items->PlayCustomItemSound(sound.Name(), at, allowDuplicate);
    // A refused duplicate leaves the sound that is playing to be stopped.
    if (started == SoundPlayer::NoSound) return;
    player = items->GetSoundPlayer();
    id = started;
}

void PropSound::Stop(float fadeOut) {
    if (player && IsTracked()) player->Stop(id, fadeOut);
    id = SoundPlayer::NoSound;
}
