/*
 * Swings a pivot from side to side while the slot is taken and lets it die down once it is empty.
 * Each finished swing calls TryToStartSwingTween again, which looks at the slot afresh, so leaving
 * needs no handling of its own.
 */
#include "areas/pets/first_aid/PetsHospitalSwingSlot.h"

#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "shell/game/loading/OddmereLoader.h"

void PetsHospitalSwingSlot::Describe(Type<PetsHospitalSwingSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("pivot", &PetsHospitalSwingSlot::pivot)
        .Optional("angle", &PetsHospitalSwingSlot::angle);
}

void PetsHospitalSwingSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
}

void PetsHospitalSwingSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // A swing still dying down is not restarted; its next round finds the slot taken and returns
    // to the full angle.
    if (swingTween.IsActive()) return;
    TryToStartSwingTween();
    if (!OddmereLoader::IsLoading()) LocalSceneManager::Instance()->GetSoundPlayer()->Play("Park_Swing"_sound, Self());
}

void PetsHospitalSwingSlot::TryToStartSwingTween() {
    float size = 0;
    if (IsSlotTaken()) {
        size = targetAngle = angle;
    } else {
        // With an angle of 20 and a step of 5, the empty swing would go 15, 10, 5 and then stop.
        if (targetAngle > 0) targetAngle -= DyingStep;
        size = targetAngle;
        if (size <= 0) return;
    }
    const bool wasLeft = std::exchange(isLeft, !isLeft);
    swingTween = Tweens::Rotate(pivot, {0, 0, wasLeft ? size : -size}, SwingSeconds, Turn::Shortest, Space::Local)
                     .SetEase(Ease::OutQuad)
                     .SetLoops(2, LoopType::Yoyo)
                     .SetOwner(this)
                     .OnComplete({this, &PetsHospitalSwingSlot::TryToStartSwingTween});
}

void PetsHospitalSwingSlot::OnObjectDestroyed() {
    ActionAreaAttachSlot::OnObjectDestroyed();
    swingTween.Kill();
}
