/*
 * Slides a drawer front between two heights and keeps the area's state in step with it. OnTouch
 * flips isOpen, and OnMoveComplete finishes the closing. The tween doubles as a lock against
 * touches during a slide.
 */
#include "areas/pets/first_aid/PetsHospitalCabinetArea.h"

#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

void PetsHospitalCabinetArea::Describe(Type<PetsHospitalCabinetArea>& type) {
    type.Base<ActionAreaAttach>()
        .Required("cover", &PetsHospitalCabinetArea::cover)
        .Optional("linker", &PetsHospitalCabinetArea::linker)
        .Optional("upperDrawer", &PetsHospitalCabinetArea::upperDrawer)
        .Action("OnTouch", &PetsHospitalCabinetArea::OnTouch);
}

void PetsHospitalCabinetArea::Initialize() {
    ActionAreaAttach::Initialize();
    // The cover has to start in its closed place: from y = 3 it opens to 3 - 1.2 = 1.8.
    moveInY = cover->Position().y;
    moveOutY = moveInY - OpenDrop;
    ToggleArea(ObjectState::InActiveAndHiding, true);
}

void PetsHospitalCabinetArea::ToggleArea(ObjectState state, bool withChildren) {
    ActionAreaAttach::ToggleArea(state, withChildren);
    // The linked collider works only while the drawer is fully active.
    if (linker) linker->SetEnabled(state == ObjectState::Active);
}

bool PetsHospitalCabinetArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (upperDrawer && upperDrawer->IsOpen()) return false;
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void PetsHospitalCabinetArea::OnTouch() {
    // A touch in mid-slide is dropped, not queued.
    if (tween.IsActive()) return;
    // Reads isOpen before it flips. A closing drawer is only made inactive here, and hiding waits
    // for OnMoveComplete, so the contents do not vanish before the front covers them.
    ToggleArea(isOpen ? ObjectState::InActive : ObjectState::Active, true);
    isOpen = !isOpen;
    tween = Tweens::Move(cover, Axis::Y, isOpen ? moveOutY : moveInY, SlideSeconds)
                .SetOwner(this)
                .OnComplete({this, &PetsHospitalCabinetArea::OnMoveComplete});
    LocalSceneManager::Instance()->GetSoundPlayer()->Play(
        isOpen ? "General_Cupboard_Open"_sound : "General_Cupboard_Close"_sound, Self());
}

void PetsHospitalCabinetArea::OnMoveComplete() {
    tween.Kill();
    if (!isOpen) ToggleArea(ObjectState::InActiveAndHiding, true);
}

void PetsHospitalCabinetArea::OnObjectDestroyed() {
    ActionAreaAttach::OnObjectDestroyed();
    tween.Kill();
    ToggleArea(ObjectState::InActiveAndHiding, true);
}
