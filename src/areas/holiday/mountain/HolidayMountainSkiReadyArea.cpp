/*
 * Sends an item down the slope by playing a copy of the area's clip on it. Placing an item starts
 * the run if CanPlayAnimation allows it; the item is switched off for the run, and a delayed call
 * as long as the clip then restores it and hands it to the target area. Several runs may overlap.
 * As each lasts equally long, they end in the order they began, so invokeList and soundIDList work
 * as queues whose front belongs to the run now ending.
 */
#include "areas/holiday/mountain/HolidayMountainSkiReadyArea.h"

#include "areas/holiday/mountain/ItemHolidayMountainSnowmobile.h"
#include "areas/holiday/shared/CameraTweenerController.h"
#include "common/sound/SoundPlayer.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"

namespace {
const std::string MoveAnimation = "moveAnimation";
}

void HolidayMountainSkiReadyArea::Describe(Type<HolidayMountainSkiReadyArea>& type) {
    type.Base<ActionAreaAttach>()
        .Required("animationClip", &HolidayMountainSkiReadyArea::animationClip)
        .Required("targetArea", &HolidayMountainSkiReadyArea::targetArea)
        .Optional("cameraTargetPoint", &HolidayMountainSkiReadyArea::cameraTargetPoint)
        .Optional("cameraTweenerController", &HolidayMountainSkiReadyArea::cameraTweenerController)
        .Optional("soundName", &HolidayMountainSkiReadyArea::soundName)
        .Optional("isOverwritePlayFunction", &HolidayMountainSkiReadyArea::isOverwritePlayFunction);
}

void HolidayMountainSkiReadyArea::Initialize() {
    ActionAreaAttach::Initialize();
    invokeList.clear();
    isSceneInit = false;
    if (const auto scene = LocalSceneManager::Find()) {
        // Until the scene is ready no run starts, so items put in place during loading stay at the
        // top. An area initialized after that moment must not wait for an event that has already
        // passed.
        if (scene->IsInitialized())
            isSceneInit = true;
        else
            scene->OnSceneInitialized.Bind(this, &HolidayMountainSkiReadyArea::OnSceneInitialized);
    }
}

void HolidayMountainSkiReadyArea::OnSceneInitialized() {
    isSceneInit = true;
    // Unbound after the first call, as the flag needs setting only once.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &HolidayMountainSkiReadyArea::OnSceneInitialized);
}

void HolidayMountainSkiReadyArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (CanPlayAnimation(item)) PlayAnimation(item);
}

bool HolidayMountainSkiReadyArea::CanPlayAnimation(Ref<ItemDraggable> item) const {
    // With isOverwritePlayFunction set, placing an item never starts the run by itself;
    // PlayAnimation can still be called directly.
    if (!isSceneInit || isOverwritePlayFunction) return false;
    if (!item) return true;
    // A ski waits here until it has a rider, while other items go at once.
    if (const auto ski = item.As<ItemHolidayMountainRectangleSki>()) return ski->IsAnimalInside();
    return true;
}

void HolidayMountainSkiReadyArea::PlayAnimation(Ref<ItemDraggable> item) {
    item->ToggleObjectChecked(ObjectState::InActive, true);
    const float runTime = animationClip.length;
    // Runs end with the start, so none lands on a scene that is gone.
    invokeList.push_back(CallLater("SkiRun", runTime, {this, [this, item] { OnItemMovedFinished(item); }}));
    // A later run ends later, so overwriting this time also covers the runs still under way.
    stopUpdatTime = Time::Now() + runTime;

    Ref<ClipPlayer> player = item->Get<ClipPlayer>();
    if (!player) player = item->Self()->Add<ClipPlayer>();
    Clip run = animationClip;
    // The tracks are pointed at this item in a copy, which leaves animationClip free for the next
    // run and lets overlapping runs move different items.
    for (ClipTrack& track : run.tracks) track.of = item->Self();
    player->Clips()[MoveAnimation] = std::move(run);
    player->Play(MoveAnimation);

    if (cameraTweenerController && cameraTargetPoint)
        cameraTweenerController->MoveCamera(cameraTargetPoint->Position(), runTime, Curve(Ease::InOutQuad));
    if (const auto snowmobile = item.As<ItemHolidayMountainSnowmobile>()) snowmobile->StopAllSound();
    if (soundName) soundIDList.push_back(LocalSceneManager::Instance()->GetSoundPlayer()->Play(soundName, Self()));
}

void HolidayMountainSkiReadyArea::OnItemMovedFinished(Ref<ItemDraggable> item) {
    if (!invokeList.empty()) {
        // The front entry is the call that has just come due, or the oldest pending one if this
        // method is called directly; cancelling it keeps that call from coming later.
        invokeList.front().Cancel();
        invokeList.pop_front();
    }
    RevertItem(item);
    TryToAttachToTargetArea(item);
    if (!soundIDList.empty()) {
        LocalSceneManager::Instance()->GetSoundPlayer()->Stop(soundIDList.front());
        soundIDList.pop_front();
    }
}

void HolidayMountainSkiReadyArea::RevertItem(Ref<ItemDraggable> item) {
    item->ToggleObjectChecked(ObjectState::Active, true);
    if (const auto player = item->Get<ClipPlayer>()) {
        // The player is removed as well as stopped, so the clip no longer moves the item when the
        // target area places it.
        player->Stop();
        player->DestroyComponent();
    }
}

void HolidayMountainSkiReadyArea::TryToAttachToTargetArea(Ref<ItemDraggable> item) {
    // The item is released here before the target area takes it, so that two areas do not hold it
    // at once.
    InterruptAction(item);
    if (targetArea) targetArea->ForceTriggerAction(item);
}

void HolidayMountainSkiReadyArea::OnFrame() {
    ActionAreaAttach::OnFrame();
    if (Time::Now() < stopUpdatTime) SortChildObjects();
}

void HolidayMountainSkiReadyArea::OnObjectDestroyed() {
    ActionAreaAttach::OnObjectDestroyed();
    // Items still held may be in mid-run, and their finishing call will not come once this area is
    // gone, so their players are removed here.
    for (const Ref<SaveableObject>& held : PossessedObjects())
        if (const auto player = held->Get<ClipPlayer>()) player->DestroyComponent();
}
