/*
 * Moves the needle to a treatment slot or back to its rest place, and runs the drip effect while
 * it is in use. CheckTreatmentArea decides where to go, both on release and once the scene is
 * initialised. Arrival at a slot leads through OnArrivedAtTreatmentArea to OnMoveToTreatmentArea,
 * which starts the drip and listens for the patient being dragged. Touching the needle, dragging
 * the bottle or dragging the patient switches the effect off.
 */
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottleHead.h"

#include "common/drag/QZDrag2D.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaForTreatment.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/tweens/Tweens.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

constexpr Color DripColor{143 / 255.f, 232 / 255.f, 239 / 255.f, 1};
constexpr float ReturnSeconds = 0.5f;

} // namespace

void FirstAidCenterTransfuseBottleHead::Describe(Type<FirstAidCenterTransfuseBottleHead>& type) {
    type.Base<FirstAidCenterRopeHead>()
        .Required("effect", &FirstAidCenterTransfuseBottleHead::effect)
        .Required("bottle", &FirstAidCenterTransfuseBottleHead::bottle);
}

void FirstAidCenterTransfuseBottleHead::Initialize() {
    FirstAidCenterRopeHead::Initialize();
    effect->SetColor(DripColor);
    // A needle that already lies over a slot when the scene is ready goes to it and starts
    // dripping without being touched.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FirstAidCenterTransfuseBottleHead::CheckTreatmentArea);
    bottle->OnDragStart.Bind(this, &FirstAidCenterTransfuseBottleHead::HandleOnBottleDragStart);
    // Local, so the way back follows the stand if the stand has moved.
    startLocalPosition = Self()->LocalPosition();
    ToggleEffect(false);
}

void FirstAidCenterTransfuseBottleHead::OnTouch(const QZRaycastHit& hit) {
    FirstAidCenterRopeHead::OnTouch(hit);
    ToggleEffect(false);
    // A needle caught on its way must not go on to the slot and start dripping while it is held.
    moveTween.Kill();
    Tweens::Kill(Self());
}

void FirstAidCenterTransfuseBottleHead::OnRelease(Ref<QZTouch> touch) {
    FirstAidCenterRopeHead::OnRelease(touch);
    CheckTreatmentArea();
}

void FirstAidCenterTransfuseBottleHead::PlayTouchSound() {
    ItemSoundManager::Instance()->PlayGeneralPickUp(Self());
}

void FirstAidCenterTransfuseBottleHead::CheckTreatmentArea() {
    const Vec2 at = Self()->Position();
    for (const auto& [area, hit] :
         SortedRaycaster::RaycastForwardUnsorted<ActionAreaForTreatment>(at, LayerMask::All())) {
        // The first area that is a slot ends the search. The hits come unsorted, so with
        // overlapping slots the choice does not go by depth.
        if (!area->IsSlot()) continue;
        const Vec2 point = area->AttachPoint()->Position();
        // Only x and y change; the target keeps its z.
        targetPosition = Vec3(point, targetPosition.z);
        // Kept for the arrival callback, which is given no arguments of its own.
        arrivingArea = area;
        moveTween.Kill();
        moveTween = Tweens::Move(Self(), point, ItemTweener::GetMoveTime(at, point))
                        .SetOwner(this)
                        .OnComplete({this, &FirstAidCenterTransfuseBottleHead::OnArrivedAtTreatmentArea});
        return;
    }
    // No slot lies under the needle, so it returns to its rest place in a fixed time, whatever the
    // distance.
    moveTween.Kill();
    moveTween = Tweens::Move(Self(), startLocalPosition, ReturnSeconds, Space::Local).SetOwner(this);
}

void FirstAidCenterTransfuseBottleHead::OnArrivedAtTreatmentArea() {
    // The area is emptied as it is read, so one arrival is handled once.
    if (const auto area = std::exchange(arrivingArea, {})) OnMoveToTreatmentArea(area);
}

void FirstAidCenterTransfuseBottleHead::OnMoveToTreatmentArea(Ref<ActionAreaForTreatment> treatArea) {
    ToggleEffect(true);
    // A needle that gets to its slot during loading drips without the starting sound.
    if (!OddmereLoader::IsLoading())
        LocalSceneManager::Instance()->GetSoundPlayer()->Play("FirstAidCenter_Drip_Start"_sound, Self());
    // The old patient is let go first, so that at most one is listened to. If the slot has no
    // parent, the drip runs with nobody watched.
    StopWatchingPatient();
    patient = treatArea->Parent();
    if (patient) patient->OnItemDragStart.Add(this, &FirstAidCenterTransfuseBottleHead::OnItemDragStart);
}

void FirstAidCenterTransfuseBottleHead::OnItemDragStart(Ref<ItemDraggable>) {
    StopWatchingPatient();
    ToggleEffect(false);
}

void FirstAidCenterTransfuseBottleHead::StopWatchingPatient() {
    if (const auto watched = std::exchange(patient, {}))
        watched->OnItemDragStart.Remove(this, &FirstAidCenterTransfuseBottleHead::OnItemDragStart);
}

void FirstAidCenterTransfuseBottleHead::HandleOnBottleDragStart() {
    // The patient stays watched; a later drag of the patient ends that and switches off an effect
    // that is already off.
    ToggleEffect(false);
}

void FirstAidCenterTransfuseBottleHead::ToggleEffect(bool on) {
    if (!effect) return;
    // This flag is also what IsDripping reads, so no separate state has to be kept in step.
    effect->Self()->SetActive(on);
    if (on)
        effect->Play();
    else
        effect->Stop();
}

bool FirstAidCenterTransfuseBottleHead::IsDripping() const {
    return effect && effect->Self()->IsActiveSelf();
}

void FirstAidCenterTransfuseBottleHead::OnDestroyed() {
    moveTween.Kill();
    StopWatchingPatient();
}
