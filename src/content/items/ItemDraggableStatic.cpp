/*
 * Sends an item back to one place after a drag. That place is made of two things: the position in
 * its save data and the first area that accepted it. Until both are known, MoveBack does nothing
 * and the end of a drag falls back on TryToAttach. MoveBack also runs when the scene reports that
 * it is initialized, and the camera is locked from the start of a drag to its end.
 */
#include "content/items/ItemDraggableStatic.h"

#include "core/areas/ActionArea.h"
#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"

void ItemDraggableStatic::Describe(Type<ItemDraggableStatic>& type) {
    type.Base<ItemDraggable>();
}

void ItemDraggableStatic::Initialize() {
    ItemDraggable::Initialize();
    if (const auto camera = SceneCamera())
        camera->OnTryingToMoveCameraFloor.Bind(this, &ItemDraggableStatic::OnTryingToMoveCameraFloor);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &ItemDraggableStatic::MoveBack);
}

// Forgets the area but keeps defaultPosition, so the next area to accept the item becomes its
// home.
void ItemDraggableStatic::Reset() {
    ItemDraggable::Reset();
    parentArea = nullptr;
}

void ItemDraggableStatic::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    // Only the first area counts; later triggers, such as those MoveBack may cause, leave it as it
    // is.
    if (!parentArea) parentArea = area;
}

void ItemDraggableStatic::HandleOnDragStartSpecificActions() {
    Self()->SetEuler(Vec3(0));
    LockCamera(true);
    PlayPickUpSound();
}

void ItemDraggableStatic::HandleOnDragEndSpecificActions() {
    MoveBack();
    // Without a place to go back to, it would stay in the air.
    if (!defaultPosition || !parentArea) TryToAttach();
    LockCamera(false);
    ToggleDraggingSound(false);
}

void ItemDraggableStatic::MoveBack() {
    if (!defaultPosition || !parentArea) return;
    // A slot that still holds the item would refuse it as a second one.
    if (const Ref<ActionArea> present = Holder()) present->InterruptAction(this);
    const Vec2 place = defaultPosition->position;
    // The forced call runs only when the area turns down the ordinary one, and aims at the same
    // place.
    if (!parentArea->TriggerAction(this, true, place)) parentArea->ForceTriggerAction(this, place);
}

void ItemDraggableStatic::OnTryingToMoveCameraFloor() {
    LockCamera(false);
    ReleaseImmidiately();
}

void ItemDraggableStatic::LockCamera(bool locked) {
    if (const auto camera = SceneCamera()) locked ? camera->LockCameraMovement() : camera->UnlockCameraMovement();
}

std::shared_ptr<SaveData> ItemDraggableStatic::GetSaveData() {
    auto data = ItemDraggable::GetSaveData();
    // Until a position is known, the record keeps what the base wrote.
    if (defaultPosition) RecordAs<ItemSaveData>(data).Position = *defaultPosition;
    return data;
}

void ItemDraggableStatic::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(data);
    defaultPosition = RecordAs<ItemSaveData>(data).Position;
}
