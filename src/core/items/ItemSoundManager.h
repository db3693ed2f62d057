#pragma once

#include "engine/objects/Component.h"

class ItemDraggable;
class SoundPlayer;

/// Plays the sounds of items. A sound's id is -1 when it was not started.
class ItemSoundManager : public Component {
public:
    static void Describe(Type<ItemSoundManager>& type);

    static Ref<ItemSoundManager> Instance();

    Ref<SoundPlayer> GetSoundPlayer() const { return soundPlayer; }
    /// Makes the own sounds of these items playable.
    void InitializeSoundList(const std::vector<Ref<ItemDraggable>>& items);

    int PlayCustomItemSound(std::string_view soundName, Ref<Object> parent, bool allowDuplicate = true);
    /// Fades it out.
    void StopCustomItemSound(int id);
    bool IsSoundPlaying(std::string_view name) const;
    bool IsSoundPlaying(int id) const;
    void SetPitch(int soundID, float pitch);

    int PlayGeneralPickUp(Ref<Object> at) { return PlayCustomItemSound("PickUpItem", at); }
    int PlayGeneralDrop(Ref<Object> at) { return PlayCustomItemSound("DropItem", at); }
    int PlayGeneralDropBounce(Ref<Object> at) { return PlayCustomItemSound("DropItemBounce", at); }
    int PlayGeneralFillDrinkable(Ref<Object> at) { return PlayCustomItemSound("FillDrinkable", at); }
    int PlayGeneralCooking(Ref<Object> at) { return PlayCustomItemSound("Cooking", at); }
    int PlayGeneralWrapping(Ref<Object> at) { return PlayCustomItemSound("Wrapping", at); }

private:
    Ref<SoundPlayer> soundPlayer;
};
