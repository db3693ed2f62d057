/*
 * Runs a box with a swinging door that hides whatever sits in its area while shut. A touch flips
 * isOpen, then ToggleDoor swings the door, moves the area's object up or down and schedules
 * OnDoorFinished, which settles the area's state, the receivers and the draw order. At scene start
 * the same path runs without animation, with the door's state worked out from what the area holds.
 * isOpen must be set before ToggleDoor is called, because the finishing step reads the field and
 * not the argument.
 */
#include "areas/pets/amusement_park/PetsParkMechworkYellow.h"

#include "areas/pets/amusement_park/PetsParkHint.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/Animal.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float HintFrequency = 0.5f;
constexpr float DoorSeconds = 0.25f;
constexpr float SinkSeconds = 0.3f;
constexpr float SinkDepth = 2.5f;
constexpr float HintDelay = 2;
constexpr std::string_view CheckHintCall = "CheckHint";
constexpr std::string_view DoorFinishedCall = "DoorFinished";
} // namespace

void PetsParkMechworkYellow::Describe(Type<PetsParkMechworkYellow>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("doorAnimator", &PetsParkMechworkYellow::doorAnimator)
        .Optional("doorNight", &PetsParkMechworkYellow::doorNight)
        .Required("area", &PetsParkMechworkYellow::area)
        .Required("closedReceiver", &PetsParkMechworkYellow::closedReceiver)
        .Required("openReceiver", &PetsParkMechworkYellow::openReceiver)
        .Optional("hint", &PetsParkMechworkYellow::hint);
}

void PetsParkMechworkYellow::Initialize() {
    SaveableObjectStatic::Initialize();
    const auto scene = LocalSceneManager::Find();
    if (!scene) return;
    scene->OnSceneInitialized.Bind({this, &PetsParkMechworkYellow::OnSceneInitialized});
    closedReceiver->OnTouch.Bind({this, &PetsParkMechworkYellow::HandleOnTouch});
    openReceiver->OnTouch.Bind({this, &PetsParkMechworkYellow::HandleOnTouch});
    // Must be read before ToggleDoor first sinks the area, since both the raised and the sunk
    // position are derived from it.
    areaOriginalPosition = area->Self()->LocalPosition();
    ToggleHint(false);
}

void PetsParkMechworkYellow::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove({this, &PetsParkMechworkYellow::OnSceneInitialized});
    // Read before ToggleDoor below, which ends in OnDoorFinished and sets the order relative to
    // this value.
    if (const auto render = doorAnimator->Get<Renderer>()) closedRenderOrder = render->Order();
    const auto held = area->PossessedObjects();
    // An empty area starts shut and an occupied one open. A hidden secret animal overrules this:
    // with two animals inside, one of them secret and hidden, the box starts shut.
    bool open = !held.empty();
    for (const Ref<SaveableObject>& object : held)
        if (const auto animal = object.As<Animal>(); animal && animal->IsSecretAnimal() && animal->IsHidden())
            open = false;
    isOpen = open;
    ToggleDoor(isOpen, false);
    CheckHint();
}

bool PetsParkMechworkYellow::CanInteract() const {
    return !doorAnimator->IsPlaying();
}

void PetsParkMechworkYellow::ToggleHint(bool on) {
    if (hint) hint->ToggleHint(on, HintFrequency);
}

void PetsParkMechworkYellow::CheckHint() {
    // The hint is for a shut box with nobody in it; an open door or an occupant turns it off.
    ToggleHint(!isOpen && area->IsEmpty());
}

void PetsParkMechworkYellow::HandleOnTouch(const QZRaycastHit&) {
    isOpen = !isOpen;
    ToggleDoor(isOpen, true);
}

std::vector<Ref<StreetSVGAnimator>> PetsParkMechworkYellow::Doors() const {
    if (doorNight) return {doorAnimator, doorNight};
    return {doorAnimator};
}

void PetsParkMechworkYellow::ToggleReceiver(Ref<QZRaycastReceiver> receiver, bool on) {
    for (const Ref<Collider>& collider : receiver->Self()->GetAll<Collider>()) collider->SetEnabled(on);
}

void PetsParkMechworkYellow::ToggleDoor(bool open, bool animate) {
    const Ref<Object> inside = area->Self();
    const Vec3 shutPosition = areaOriginalPosition + Vec3(0, -SinkDepth, 0);
    if (!animate) {
        // Direction, time and frame are all set, so the door stands in its end pose at once: with
        // 8 frames, open shows frame 7 and shut shows frame 0.
        for (const auto& door : Doors()) {
            door->SetDirection(open);
            door->SetProgress(open ? door->Duration() : 0);
            door->UpdateFrame(open ? Count(door->Frames()) - 1 : 0);
        }
        areaTween.Kill();
        inside->SetLocalPosition(open ? areaOriginalPosition : shutPosition);
        OnDoorFinished();
        return;
    }
    // Drops what an earlier swing left pending; otherwise an old hint check or finish could land
    // in the middle of this one.
    CancelCalls(CheckHintCall);
    CancelCalls(DoorFinishedCall);
    area->ToggleArea(ObjectState::InActive, true);
    areaTween.Kill();
    for (const auto& door : Doors()) {
        door->SetDirection(open);
        door->Restart();
    }
    if (open) {
        // The other receiver is already off while the box is shut, so neither side takes touches
        // until OnDoorFinished enables one again.
        ToggleReceiver(closedReceiver, false);
        PropSound::ScenePlayer()->Play("General_Door_Plastic_Swing_Open"_sound, Self());
        ToggleHint(false);
        // The rise waits for the door: it starts at 0.25 s and ends at 0.55 s.
        areaTween =
            Tweens::Move(inside, areaOriginalPosition, SinkSeconds, Space::Local).SetDelay(DoorSeconds).SetOwner(this);
    } else {
        ToggleReceiver(openReceiver, false);
        PropSound::ScenePlayer()->Play("General_Door_Plastic_Swing_Close"_sound, Self());
        CallLater(CheckHintCall, HintDelay, {this, &PetsParkMechworkYellow::CheckHint});
        // Sinking starts at once and takes 0.3 s, longer than the door's 0.25 s, so the hiding is
        // left to the end of this tween.
        areaTween = Tweens::Move(inside, shutPosition, SinkSeconds, Space::Local)
                        .SetOwner(this)
                        .OnComplete({this, [this] { area->ToggleArea(ObjectState::InActiveAndHiding, true); }});
    }
    CallLater(DoorFinishedCall, DoorSeconds, {this, &PetsParkMechworkYellow::OnDoorFinished});
}

// When shut, the sunk position decides the state: an instant close is already there and hides the
// area now, while an animated one has about 0.05 s left to sink, so the area stays InActive until
// the tween hides it.
void PetsParkMechworkYellow::OnDoorFinished() {
    if (isOpen)
        area->ToggleArea(ObjectState::Active, true);
    else if (area->Self()->LocalPosition() == areaOriginalPosition + Vec3(0, -SinkDepth, 0))
        area->ToggleArea(ObjectState::InActiveAndHiding, true);
    else
        area->ToggleArea(ObjectState::InActive, true);
    ToggleReceiver(closedReceiver, !isOpen);
    ToggleReceiver(openReceiver, isOpen);
    // An open door swings behind the box's front, its night look just above it.
    const int order = isOpen ? closedRenderOrder - 3 : closedRenderOrder;
    // With a closed order of 10, the open door draws at 7 and its night look at 8; shut, they use
    // 10 and 11.
    if (const auto render = doorAnimator->Get<Renderer>()) render->SetOrder(order);
    if (doorNight)
        if (const auto render = doorNight->Get<Renderer>()) render->SetOrder(order + 1);
}

void PetsParkMechworkYellow::OnDestroyed() {
    SaveableObjectStatic::OnDestroyed();
    areaTween.Kill();
}
