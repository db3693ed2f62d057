/*
 * Seats a rider in a car and runs the engine while the seat is occupied. A newcomer first has the
 * others thrown out, then isFallingDown closes the seat until OnItemPositioned opens it and starts
 * the engine. Those in flight stay in listAnimal until they land and are released, and
 * OnActionInterrupted uses that list to tell them from a rider who leaves. A second, simpler slot
 * takes children only.
 */
#include "areas/street/street/StreetStreet1CarAttachArea.h"

#include "common/drag/QZDrag.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "content/props/StreetUtils.h"
#include "content/props/particles/SimpleParticlePlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float ThrowHeight = 2;
constexpr float ThrowSeconds = 0.5f;
constexpr float SoundDelaySeconds = 0.1f;
constexpr float PulseSeconds = 0.1f;
const Vec3 PulseScale{1.01f, 0.98f, 1};

// Anything that is not an animal counts as no child, so the car gives it the adult's place and the
// pram refuses it.
bool IsChild(Ref<ItemDraggable> item) {
    const auto animal = item.As<Animal>();
    return animal && animal->GetAnimalVisual()->IsChild();
}

} // namespace

void StreetStreet1CarAttachArea::Describe(Type<StreetStreet1CarAttachArea>& type) {
    using Seat = StreetStreet1CarAttachArea;
    type.Base<ActionAreaAttachSlot>()
        .Required("attachPointChild", &Seat::attachPointChild)
        .Required("attachPointAdult", &Seat::attachPointAdult)
        .Required("edgeCollider2d", &Seat::edgeCollider2d)
        .Optional("dragColliders", &Seat::dragColliders)
        .Optional("particlePlayer", &Seat::particlePlayer)
        .Optional("drag", &Seat::drag)
        .Optional("playShakeAnimation", &Seat::playShakeAnimation);
}

void StreetStreet1CarAttachArea::Initialize() {
    ActionAreaAttachSlot::Initialize();
    listAnimal.clear();
    StopEngine();
    SettleAtEverySave();
}

// Turns everybody away while a newcomer is on the way in, and turns away those still in the air
// until they have landed.
bool StreetStreet1CarAttachArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !isFallingDown && !Contains(listAnimal, item) &&
           ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void StreetStreet1CarAttachArea::OnActionTriggered(Ref<ItemDraggable> item) {
    for (const auto& passenger : PossessedItems())
        if (passenger != item && !Contains(listAnimal, passenger)) ThrowOut(passenger);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // Set after the throwing, because a passenger released without a flight clears the flag in
    // OnActionInterrupted, and before the base call, so that an item seated at once can clear it
    // again.
    isFallingDown = true;
    ActionAreaAttachSlot::OnActionTriggered(item);
}

void StreetStreet1CarAttachArea::ThrowOut(Ref<ItemDraggable> passenger) {
    passenger->ToggleObjectChecked(ObjectState::InActive, true);
    passenger->LeaveParentObject();
    const auto animal = passenger.As<Animal>();
    const auto spot = StreetUtils::GetRandomPointFromEdgeCollider2d(edgeCollider2d);
    // Without an animal or a landing point there is no flight: the passenger is released on the
    // spot and never enters listAnimal.
    if (!animal || !spot) return OnSwapAnimalMoveComplete(passenger);

    listAnimal.push_back(passenger);
    animal->GetAnimalLimpManager()->SetPose(AnimalPose::Normal);
    animal->GetAnimalLimpManager()->RotateToNormal();
    auto arc = StreetUtils::Get3PointPathFrom2Point(animal->Self()->Position(), Vec3(*spot, 0), ThrowHeight);
    arc.erase(arc.begin());
    const Callback<> land{this, [this, passenger] { OnSwapAnimalMoveComplete(passenger); }};
    SetPositionSequence(
        passenger, Tweens::Path(animal->Self(), std::move(arc), ThrowSeconds).SetEase(Ease::Linear).OnComplete(land));
}

void StreetStreet1CarAttachArea::OnSwapAnimalMoveComplete(Ref<ItemDraggable> passenger) {
    // The release comes first: it takes the passenger off listAnimal, so the seat has let go
    // before a new place is sought.
    InterruptAction(passenger);
    passenger->Self()->SetLocalScale(1);
    passenger->ToggleObjectChecked(ObjectState::Active, true);
    passenger->TryToAttach({&TypeOf<StreetStreet1CarAttachArea>()}, std::nullopt, true);
}

void StreetStreet1CarAttachArea::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                              std::optional<Vec2> desiredPosition) {
    // Chosen anew for each item and before the base positions it, since child and adult sit at
    // different points.
    slotAttachPoint = IsChild(item) ? attachPointChild : attachPointAdult;
    ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
}

void StreetStreet1CarAttachArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // From here the seat accepts the next newcomer, who will throw this one out.
    isFallingDown = false;
    item->ToggleObjectChecked(ObjectState::Active, true);
    StartEngine();
}

void StreetStreet1CarAttachArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    if (Contains(listAnimal, item))
        RemoveFirst(listAnimal, item);
    else
        isFallingDown = false;
    if (IsEmpty() && !Self()->IsDoomed()) StopEngine();
}

// Also runs when one rider replaces another and the engine never stopped, so the pending sound and
// the old pulse are ended before new ones begin. Without playShakeAnimation there is neither pulse
// nor sound, just dragging and particles.
void StreetStreet1CarAttachArea::StartEngine() {
    SetCarDrag(true);
    if (particlePlayer) particlePlayer->Play();
    if (!playShakeAnimation) return;
    soundStart.Cancel();
    soundStart = CallAfter(SoundDelaySeconds, {this, &StreetStreet1CarAttachArea::PlaySound});
    pulse.Kill();
    // Back to full size first, or the new pulse would start from wherever the old one was cut off.
    Self()->Parent()->SetLocalScale(1);
    pulse = Tweens::Scale(Self()->Parent(), PulseScale, PulseSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void StreetStreet1CarAttachArea::StopEngine() {
    SetCarDrag(false);
    if (particlePlayer) particlePlayer->Stop();
    TryStopSound();
    isFallingDown = false;
    // Killed before the scale is restored, so that the tween cannot write over it.
    pulse.Kill();
    if (playShakeAnimation) Self()->Parent()->SetLocalScale(1);
}

void StreetStreet1CarAttachArea::SetCarDrag(bool enable) {
    for (const Ref<Collider>& collider : dragColliders) collider->SetEnabled(enable);
    // Switching the colliders off prevents new drags; one already under way has to be ended as
    // well.
    if (!enable && drag) drag->ForceStopDragging();
}

void StreetStreet1CarAttachArea::PlaySound() {
    // A sound that is still tracked is left to play, so a change of riders does not start a second
    // one.
    if (LocalSceneManager::Find() && !engineSound.IsTracked()) engineSound.Play(SoundInfo::Find("Car"_sound), Self());
}

void StreetStreet1CarAttachArea::TryStopSound() {
    // Cancelled too, or a stop within the 0.1 second delay would be followed by the sound
    // starting.
    soundStart.Cancel();
    engineSound.Stop();
}

void BabyCarAreaSlot::Describe(Type<BabyCarAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool BabyCarAreaSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return IsChild(item) && ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}
