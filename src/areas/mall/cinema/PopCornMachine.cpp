/*
 * Runs a machine with a lever, a door and a movable heap picture. A lever pull starts the Popping
 * coroutine, which moves pieces from PopCornPool to popcornContainer on a timer and shifts the
 * heap through SetPopCornBGPosition. A second pull, or the coroutine itself after a batch, stops
 * it by way of toggleLever and ToggleMachine. LeverBusy and doorBusy turn further calls away until
 * a delayed call clears them, and the door refuses to move while the coroutine is pending.
 */
#include "areas/mall/cinema/PopCornMachine.h"

#include "areas/mall/cinema/PopCornArea.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "content/props/particles/SimpleParticlePlayer.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float PopInterval = 0.5f;
constexpr float LeverLock = 0.5f;
constexpr float DoorLock = 1;

// Gives null when no local scene is found, so callers test the result before they play or stop a
// sound.
Ref<SoundPlayer> Player() {
    const auto scene = LocalSceneManager::Find();
    return scene ? scene->GetSoundPlayer() : nullptr;
}

} // namespace

void PopCornMachine::Describe(Type<PopCornMachine>& type) {
    type.Base<Component>()
        .Required("leverAnimation", &PopCornMachine::leverAnimation)
        .Required("leverFailAnimation", &PopCornMachine::leverFailAnimation)
        .Required("doorAnimation", &PopCornMachine::doorAnimation)
        .Required("openCollider", &PopCornMachine::openCollider)
        .Required("closedCollider", &PopCornMachine::closedCollider)
        .Required("dropArea", &PopCornMachine::dropArea)
        .Required("popcornContainer", &PopCornMachine::popcornContainer)
        .Required("PopCornPool", &PopCornMachine::PopCornPool)
        .Required("popCornBG", &PopCornMachine::popCornBG)
        .Required("popCornPositions", &PopCornMachine::popCornPositions)
        .Optional("popcornParticle", &PopCornMachine::popcornParticle)
        .Optional("popCornPerCyle", &PopCornMachine::popCornPerCyle)
        .Optional("positionIndex", &PopCornMachine::positionIndex)
        .Action("toggleLever", &PopCornMachine::toggleLever)
        .Action("ToggleDoor", &PopCornMachine::ToggleDoor)
        .Action("InvertLeverDirection", &PopCornMachine::InvertLeverDirection)
        .Action("InvertFailLeverDirection", &PopCornMachine::InvertFailLeverDirection)
        .Action("InvertDoorDirection", &PopCornMachine::InvertDoorDirection)
        .Action("OnPickupAPopCorn", &PopCornMachine::OnPickupAPopCorn);
}

void PopCornMachine::OnLoaded() {
    Component::OnLoaded();
    // SetPopCornBGPosition indexes this list with 0 to 3, so a shorter list would be read past its
    // end.
    if (Count(popCornPositions) != 4)
        Fail("the popcorn machine has {} heap positions, and needs 4", Count(popCornPositions));
}

bool PopCornMachine::HasStock() const {
    return !PopCornPool->IsEmpty();
}

void PopCornMachine::toggleLever() {
    if (LeverBusy) return;
    LeverBusy = true;
    leverState = !leverState;
    ToggleMachine(leverState);

    // An empty pool changes only which animation shows. The lever state has flipped and the
    // coroutine has been started or stopped all the same; a started one finds no stock after its
    // first wait and tries to release the lever.
    const bool jammed = !HasStock();
    leverAnimation->Self()->SetActive(!jammed);
    leverFailAnimation->Self()->SetActive(jammed);
    if (jammed)
        leverFailAnimation->Restart();
    else
        leverAnimation->Play();
    CallLater("UnlockLever", LeverLock, {this, &PopCornMachine::UnlockLever});
}

void PopCornMachine::ToggleMachine(bool on) {
    if (on) {
        // Cancelling the earlier run first keeps two coroutines from feeding the container at
        // once.
        SpawnPopcornCoroutine.Cancel();
        SpawnPopcornCoroutine = StartRoutine(Popping());
        return;
    }
    if (popcornParticle && !leverState) popcornParticle->Stop();
    SpawnPopcornCoroutine.Cancel();
    SpawnPopcornCoroutine = {};
    StopSounds();
}

void PopCornMachine::StopSounds() {
    if (const auto player = Player()) {
        player->Stop(std::string_view(machineSound1));
        player->Stop(std::string_view(machineSound2));
    }
}

// Puts out up to popCornPerCyle pieces, one per PopInterval, then lets go of the lever. With 4 per
// batch and enough stock, pieces leave 0.5, 1, 1.5 and 2 seconds after the pull, and the fourth
// falls through to toggleLever. Running out of stock early leads down the same path.
Routine PopCornMachine::Popping() {
    int batch = 0;
    if (HasStock()) {
        if (popcornParticle) popcornParticle->Play();
        if (const auto player = Player()) {
            player->Play(std::string_view(machineSound1), Self(), Vec3(0));
            player->Play(std::string_view(machineSound2), Self(), Vec3(0));
        }
    }
    co_await Seconds{PopInterval};
    while (true) {
        if (batch < popCornPerCyle && HasStock()) {
            const Ref<ItemDraggable> piece = PopCornPool->FirstItem();
            activePrefab.push_back(piece);
            PopCornPool->InterruptAction(piece);
            piece->Self()->SetActive(true);
            piece->ToggleObjectChecked(ObjectState::Active, true);
            popcornContainer->TriggerAction(piece, false, GeneratePopCornV2Position());
            // With the index at 3 and stock left, this shows position 2, and the step below stores
            // 1 without moving the picture. The next piece then shows position 0, where the clamp
            // holds it.
            SetPopCornBGPosition(positionIndex - 1);
            ++batch;
            if (batch < popCornPerCyle) {
                SetPopCornBGPosition(positionIndex);
                positionIndex = Clamp(positionIndex - 1, 0, 4);
                co_await Seconds{PopInterval};
                continue;
            }
        }
        // The new count matters if the lever cannot be released yet: toggleLever returns early
        // while LeverBusy is set, and the loop then begins another batch.
        if (batch >= popCornPerCyle) batch = 0;
        // Releasing the lever ends this sequence at its next wait; while the lever is locked, it pops on.
        if (leverState) toggleLever();
        SetPopCornBGPosition(positionIndex);
        positionIndex = Clamp(positionIndex - 1, 0, 4);
        co_await Seconds{PopInterval};
    }
}

void PopCornMachine::SetPopCornBGPosition(int index) {
    // With an empty pool neither the index nor the picture changes, so pickups after the last
    // piece leave the heap where it is.
    if (!HasStock()) return;
    // Callers may ask for one step beyond either end: -1 becomes 0 and 4 becomes 3.
    positionIndex = Clamp(index, 0, 3);
    popCornBG->SetLocalPosition(popCornPositions[std::size_t(positionIndex)]);
}

Vec2 PopCornMachine::GeneratePopCornV2Position() const {
    const Rect bounds = dropArea->Bounds();
    // The range is wider than the collider, by 1 on each side and 0.1 above and below. A dropArea
    // from 2 to 6 in x gives points from 1 to 7.
    return {Random::Range(bounds.min.x - 1, bounds.max.x + 1), Random::Range(bounds.min.y - 0.1f, bounds.max.y + 0.1f)};
}

void PopCornMachine::ToggleDoor() {
    if (doorBusy) return;
    // The door stays shut while the popcorn flies.
    if (IsPopping()) return PropSound::PlayRefusal(Self());
    doorBusy = true;
    // True means shut. The colliders and the sound below follow the new state, not the one being
    // left.
    doorState = !doorState;
    openCollider->SetEnabled(!doorState);
    closedCollider->SetEnabled(doorState);
    doorAnimation->Play();
    PropSound::ScenePlayer()->Play(IsDoorShut() ? "General_Cupboard_Close"_sound : "General_Cupboard_Open"_sound,
                                   Self());
    CallLater("UnlockDoor", DoorLock, {this, &PopCornMachine::UnlockDoor});
}

void PopCornMachine::InvertLeverDirection() {
    // toggleLever plays leverAnimation without choosing a direction; this action is what flips it.
    leverAnimation->SetDirection(!leverAnimation->Direction());
}

void PopCornMachine::InvertFailLeverDirection() {
    leverFailAnimation->SetDirection(!leverFailAnimation->Direction());
}

void PopCornMachine::InvertDoorDirection() {
    doorAnimation->SetDirection(!doorAnimation->Direction());
}

void PopCornMachine::OnPickupAPopCorn() {
    // Takes back one heap step, up to index 3.
    SetPopCornBGPosition(positionIndex + 1);
}

void PopCornMachine::UnlockLever() {
    LeverBusy = false;
}

void PopCornMachine::UnlockDoor() {
    doorBusy = false;
}
