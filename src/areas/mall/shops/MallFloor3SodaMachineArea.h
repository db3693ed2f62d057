#pragma once

#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;

/// The soda machine's cup slot: a cup that is put in fills with the machine's drink, while the stream runs and the
/// machine hums. A cup that is found there when the mall opens is simply full.
class MallFloor3SodaMachineArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MallFloor3SodaMachineArea>& type);
    MallFloor3SodaMachineArea() { allowWrappedItem = false; }

    void Initialize() override;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    void OnSceneInitialized();
    void FillCup();
    void PlayMachineSound();
    void StopMachineSound();

    static constexpr float FillDelay = 0.5f;
    static constexpr float SoundDelay = 0.1f;

    Ref<EffectController> flowOutParticle;
    Color fillColor = Color::White();
    PropSound machineSound;
    bool isInit = false;
    Pending currentInvoke;
    Pending soundInvoke;
};
