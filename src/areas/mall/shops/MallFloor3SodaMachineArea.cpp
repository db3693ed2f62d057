/*
 * Runs a drinks machine: an item in the slot starts the stream, and two separate timers then fill
 * the cup and start the sound. Until the scene is initialized only the stream starts, and a cup
 * already in place is filled once by the scene's event. Taking the item out stops the stream, both
 * timers and the sound.
 */
#include "areas/mall/shops/MallFloor3SodaMachineArea.h"

#include "common/sound/SoundPlayer.h"
#include "common/timing/InvokeHelper.h"
#include "content/items/drinks/ItemGeneralDrinkable.h"
#include "content/items/effects/EffectController.h"
#include "core/scenes/LocalSceneManager.h"

namespace {

Ref<SoundPlayer> Player() {
    const auto scene = LocalSceneManager::Find();
    // Null without a scene, so the sound may be asked to play with no player.
    return scene ? scene->GetSoundPlayer() : nullptr;
}

} // namespace

void MallFloor3SodaMachineArea::Describe(Type<MallFloor3SodaMachineArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("flowOutParticle", &MallFloor3SodaMachineArea::flowOutParticle)
        .Optional("fillColor", &MallFloor3SodaMachineArea::fillColor);
}

void MallFloor3SodaMachineArea::Initialize() {
    ActionAreaAttachSlot::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallFloor3SodaMachineArea::OnSceneInitialized);
}

void MallFloor3SodaMachineArea::OnSceneInitialized() {
    // Needed only once: from here on, filling is left to the timers.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &MallFloor3SodaMachineArea::OnSceneInitialized);
    if (const auto cup = FirstItem().As<ItemGeneralDrinkable>()) cup->Fill(fillColor, false);
    isInit = true;
}

void MallFloor3SodaMachineArea::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    flowOutParticle->Play(fillColor);
    // Items put in while the scene is being set up are not new arrivals; OnSceneInitialized fills
    // their cup without delay or sound.
    if (!isInit) return;
    // A timer left from an earlier cup would otherwise fill this one too soon.
    currentInvoke.Cancel();
    currentInvoke = InvokeHelper::Invoke({this, &MallFloor3SodaMachineArea::FillCup}, FillDelay);
    soundInvoke.Cancel();
    soundInvoke = InvokeHelper::Invoke({this, &MallFloor3SodaMachineArea::PlayMachineSound}, SoundDelay);
}

void MallFloor3SodaMachineArea::FillCup() {
    // Looks up the cup when the timer fires, and an item that is not drinkable is left alone.
    if (const auto cup = FirstItem().As<ItemGeneralDrinkable>()) cup->Fill(fillColor, true);
}

void MallFloor3SodaMachineArea::PlayMachineSound() {
    // A sound still running is not started over.
    if (!machineSound.IsPlaying()) machineSound.Play(Player(), "Item_SodaMachine"_sound, Self());
}

void MallFloor3SodaMachineArea::StopMachineSound() {
    machineSound.Stop();
}

void MallFloor3SodaMachineArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    flowOutParticle->Stop();
    // A cup taken out before its delay is over leaves unfilled, and the sound cannot start at an
    // empty machine.
    currentInvoke.Cancel();
    soundInvoke.Cancel();
    StopMachineSound();
}

void MallFloor3SodaMachineArea::OnObjectDestroyed() {
    // The sound is stopped while the area is still whole, before the base class tears it down.
    StopMachineSound();
    ActionAreaAttachSlot::OnObjectDestroyed();
}
