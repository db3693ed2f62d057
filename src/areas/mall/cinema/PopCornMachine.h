#pragma once

#include "engine/Prelude.h"

class ActionAreaAttach;
class Collider;
class ItemDraggable;
class PopCornArea;
class SimpleParticlePlayer;
class StreetSVGAnimator;

/// The cinema's popcorn machine: a pull of its lever pops a batch of popcorn, one piece every half second, into its
/// glass container, and the heap inside steps down as it pops. When its hidden store is empty the lever jams.
class PopCornMachine : public Component {
public:
    static void Describe(Type<PopCornMachine>& type);

    void OnLoaded() override;

    void toggleLever();
    void ToggleDoor();
    void InvertLeverDirection();
    void InvertFailLeverDirection();
    void InvertDoorDirection();
    void OnPickupAPopCorn();

    void SetPopCornBGPosition(int index);
    Vec2 GeneratePopCornV2Position() const;

    bool IsPopping() const { return SpawnPopcornCoroutine.IsPending(); }
    bool IsLeverPulled() const { return leverState; }
    bool IsDoorShut() const { return doorState; }
    int PositionIndex() const { return positionIndex; }
    const std::vector<Ref<ItemDraggable>>& ActivePrefab() const { return activePrefab; }

private:
    bool HasStock() const;
    void ToggleMachine(bool on);
    void StopSounds();
    void UnlockLever();
    void UnlockDoor();
    Routine Popping();

    Ref<StreetSVGAnimator> leverAnimation;
    Ref<StreetSVGAnimator> leverFailAnimation;
    Ref<StreetSVGAnimator> doorAnimation;
    Ref<Collider> openCollider;
    Ref<Collider> closedCollider;
    Ref<Collider> dropArea;
    Ref<PopCornArea> popcornContainer;
    Ref<ActionAreaAttach> PopCornPool;
    Ref<Object> popCornBG;
    std::vector<Vec3> popCornPositions;
    Ref<SimpleParticlePlayer> popcornParticle;

    bool leverState = false;
    bool doorState = true;
    bool LeverBusy = false;
    bool doorBusy = false;
    int popCornPerCyle = 4;
    std::vector<Ref<ItemDraggable>> activePrefab;
    std::string machineSound1 = "Theater_PopcornMachine";
    std::string machineSound2 = "Theater_PopcornPop";
    int positionIndex = 3;
    Pending SpawnPopcornCoroutine;
};
