#pragma once

#include "common/sound/SoundInfo.h"

class ItemDraggable;
class SoundList;
class SoundPlayer;

/// Plays the sounds of items. A sound's id is -1 when it was not started.
class ItemSoundManager : public Component {
public:
    /// How long a stopped item sound fades out.
    static constexpr float FadeOutSeconds = 0.5f;

    static void Describe(Type<ItemSoundManager>& type);

    static Ref<ItemSoundManager> Instance();

    Ref<SoundPlayer> GetSoundPlayer() const { return soundPlayer; }
    /// From now on a name plays these items' version of that sound, where one has its own.
    void InitializeSoundList(const std::vector<Ref<ItemDraggable>>& items);

    int PlayCustomItemSound(std::string_view soundName, Ref<Object> parent, bool allowDuplicate = true);
    int PlayCustomItemSound(const SoundInfo& sound, Ref<Object> parent);
    /// Fades it out.
    void StopCustomItemSound(int id);
    bool IsSoundPlaying(std::string_view name) const;
    bool IsSoundPlaying(int id) const;
    void SetPitch(int soundID, float pitch);

    int PlayGeneralPickUp(Ref<Object> at) { return PlayCustomItemSound("PickUpItem"_sound, at); }
    int PlayGeneralDrop(Ref<Object> at) { return PlayCustomItemSound("DropItem"_sound, at); }
    int PlayGeneralDropBounce(Ref<Object> at) { return PlayCustomItemSound("DropItemBounce"_sound, at); }
    int PlayGeneralFillDrinkable(Ref<Object> at) { return PlayCustomItemSound("FillDrinkable"_sound, at); }
    int PlayGeneralCooking(Ref<Object> at) { return PlayCustomItemSound("Cooking"_sound, at); }
    int PlayGeneralWrapping(Ref<Object> at) { return PlayCustomItemSound("Wrapping"_sound, at); }

private:
    Ref<SoundPlayer> soundPlayer;
    Ref<SoundList> customItemSoundList;
};
