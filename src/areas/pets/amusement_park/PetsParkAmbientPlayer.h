#pragma once

#include "common/sound/SoundInfo.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class SceneDoorBase;

/// The sound of the park, which changes when its door opens or shuts and goes on from the same place.
class PetsParkAmbientPlayer : public Component, public IInitializeable {
public:
    static void Describe(Type<PetsParkAmbientPlayer>& type);

    void Initialize() override;
    void OnDestroyed() override;

    int SoundId() const { return ambient.Id(); }

private:
    void Listen();
    void OnDoorToggle(bool open);

    SoundInfo ambientCloseDoor;
    SoundInfo ambientOpenDoor;
    Ref<SceneDoorBase> door;
    PropSound ambient;
    bool initialized = false;
};
