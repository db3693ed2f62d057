#pragma once

#include "areas/pets/first_aid/FirstAidCenterRopeHead.h"
#include "engine/tweens/Tween.h"

class ActionAreaForTreatment;
class ItemDraggable;
class QZDrag;
class QZDrag2D;

/// The drip stand's needle on its tube: let go over a patient's treatment slot, it goes to the slot and drips until
/// the patient is picked up or the bottle is moved; let go anywhere else, it goes back to the stand.
class FirstAidCenterTransfuseBottleHead : public FirstAidCenterRopeHead {
public:
    static void Describe(Type<FirstAidCenterTransfuseBottleHead>& type);

    void Initialize() override;
    void OnTouch(const QZRaycastHit& hit) override;
    void OnRelease(Ref<QZTouch> touch) override;
    void PlayTouchSound() override;
    void OnDestroyed() override;

    void CheckTreatmentArea();
    void OnMoveToTreatmentArea(Ref<ActionAreaForTreatment> treatArea);
    void ToggleEffect(bool on);
    bool IsDripping() const;

private:
    void HandleOnBottleDragStart();
    void OnItemDragStart(Ref<ItemDraggable> item);
    void OnArrivedAtTreatmentArea();
    void StopWatchingPatient();

    Ref<EffectController> effect;
    Ref<QZDrag2D> bottle;
    Tween moveTween;
    Vec3 startLocalPosition{0};
    Ref<ActionAreaForTreatment> arrivingArea;
    Ref<ItemDraggable> patient;
};
