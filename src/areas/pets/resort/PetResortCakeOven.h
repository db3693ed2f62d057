#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class BoxCollider;
class DoorMechanism;
class PetResortOvenBakeCakeArea;
class PetsResortCakeMoldTool;
class PetsResortCakeTools;
class PetsResortCupcakeMoldTool;
class QZRaycastReceiver;
class Renderer;
struct QZRaycastHit;

/// The kitchen's oven. With its door shut, the button bakes every filled mould on its rack: the cupcakes, cookies
/// and big cakes come from two hidden stores, and after a second the door opens by itself.
class PetResortCakeOven : public SaveableObjectStatic {
public:
    NESTED_ENUM(OvenStateEnum, Free, HaveItem, Working, Finish);

    static constexpr float BakeSeconds = 1;

    static void Describe(Type<PetResortCakeOven>& type);

    void Initialize() override;

    void OpenOvenDoor();
    void CloseOvenDoor();
    void BakeButtonTouch(const QZRaycastHit& hit);
    bool BakeCakes(Ref<PetsResortCakeTools> tool);
    bool BakeBigCake(Ref<PetsResortCakeMoldTool> tool);
    bool BakeCookie(Ref<PetsResortCakeMoldTool> tool);
    bool BakeCupcake(Ref<PetsResortCupcakeMoldTool> tool);
    bool ShowBakeCakeResult(Ref<ActionAreaAttach> pointArea, Ref<ActionAreaAttach> itemPool, int index);
    bool ShowBakeResult(Ref<ActionAreaAttach> itemPool, Ref<Object> attachTranform, int index);
    void FinishBake();

    OvenStateEnum State() const { return currentOvenState; }

private:
    void OnBakeAreaInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnBakeAreaDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<PetResortOvenBakeCakeArea> bakeAreaSlot;
    Ref<ActionAreaAttach> bigCakePoolArea;
    Ref<ActionAreaAttach> cupCakePoolArea;
    Ref<QZRaycastReceiver> bakeButton;
    Ref<DoorMechanism> ovenDoor;
    Ref<Renderer> bakeingSVG;
    Ref<BoxCollider> openOvenDoorCollider;
    OvenStateEnum currentOvenState = OvenStateEnum::Free;
    std::vector<Ref<PetsResortCakeTools>> cacheCakeToolsList;
};
