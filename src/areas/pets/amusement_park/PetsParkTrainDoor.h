#pragma once

#include "content/props/portals/ScenePortal.h"

class ActionAreaAttachSlot;
class ClipPlayer;
class OddmereVehicle;
class QZTapChecker;
struct TapInfo;

/// The park train: a tap on its door takes the child to another location, and passengers on its seats ride off
/// there with it.
class PetsParkTrainDoor : public ScenePortal {
public:
    static constexpr std::string_view DepartClip = "depart";

    static void Describe(Type<PetsParkTrainDoor>& type);

    void Initialize() override;
    /// It only leaves: whoever comes back comes out of the station.
    bool IsWayBack() const override { return false; }
    bool IsDeparting() const;

protected:
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void HandleOnTap(TapInfo tap);
    void Depart();
    void TrySwitchScene();

    Ref<ClipPlayer> trainAnimation;
    std::vector<Ref<ActionAreaAttachSlot>> trainSeats;
    Ref<QZTapChecker> doorCollider;
    Ref<OddmereVehicle> train;
};
