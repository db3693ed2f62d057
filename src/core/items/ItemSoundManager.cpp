/*
 * Starts, stops and queries item sounds through one SoundPlayer, and fills the list of sounds that
 * items bring themselves. The single instance is made from a template on first use and kept across
 * scenes. InitializeSoundList gathers the custom sounds of the given items, as the item pool does
 * with those in the scene.
 */
#include "core/items/ItemSoundManager.h"

#include "common/sound/SoundPlayer.h"
#include "core/items/ItemDraggable.h"

void ItemSoundManager::Describe(Type<ItemSoundManager>& type) {
    type.Base<Component>()
        .Required("soundPlayer", &ItemSoundManager::soundPlayer)
        .Required("customItemSoundList", &ItemSoundManager::customItemSoundList);
}

Ref<ItemSoundManager> ItemSoundManager::Instance() {
    // A reference, so that the assignment below also stores the new instance as the singleton.
    Ref<ItemSoundManager>& instance = ExistingSingleton<ItemSoundManager>();
    if (!instance) {
        instance = Template::Get("Managers/ItemSoundManager").Instantiate<ItemSoundManager>();
        instance->Self()->KeepAcrossScenes();
    }
    return instance;
}

void ItemSoundManager::InitializeSoundList(const std::vector<Ref<ItemDraggable>>& items) {
    std::vector<SoundInfo> sounds;
    for (const auto& item : items) {
        for (const SoundInfo& sound : item->CustomSounds()) {
            // A sound shared by several items is listed once; an empty one is logged and left out,
            // and the rest still load.
            if (sound)
                AddUnique(sounds, sound);
            else
                Log::Error("Item {} has a null assigned as custom sound!", item->Self()->Name());
        }
    }
    customItemSoundList->SetSounds(std::move(sounds));
    // Initialized again with its own pool size, after the new sounds are in.
    customItemSoundList->Initialize(customItemSoundList->PoolSize());
}

int ItemSoundManager::PlayCustomItemSound(std::string_view soundName, Ref<Object> parent, bool allowDuplicate) {
    // The check goes by name alone, so the same sound playing at another parent also blocks this
    // one.
    if (!allowDuplicate && IsSoundPlaying(soundName)) return SoundPlayer::NoSound;
    return soundPlayer->Play(soundName, parent);
}

int ItemSoundManager::PlayCustomItemSound(const SoundInfo& sound, Ref<Object> parent) {
    return soundPlayer->Play(sound, parent);
}

void ItemSoundManager::StopCustomItemSound(int id) {
    soundPlayer->Stop(id, FadeOutSeconds);
}

bool ItemSoundManager::IsSoundPlaying(std::string_view name) const {
    return soundPlayer->IsSoundPlaying(name);
}

bool ItemSoundManager::IsSoundPlaying(int id) const {
    return soundPlayer->IsSoundPlaying(id);
}

void ItemSoundManager::SetPitch(int soundID, float pitch) {
    soundPlayer->SetPitch(soundID, pitch);
}
