#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class Collider;
class QZRaycastReceiver;
class StreeToggleParticle;
class StreetSVGAnimator;
class VectorSprite;
struct QZRaycastHit;

/// The cotton candy machine: its switch sets the bowl spinning, and a stick held over the spinning bowl gathers a head
/// of candy that grows while it stays there. The bulbs of its sign blink in turn.
class CinemaCottonCandyMachine : public SaveableObjectStatic {
public:
    static void Describe(Type<CinemaCottonCandyMachine>& type);

    void Initialize() override;

    void Toggle();
    bool IsOn() const { return on; }

protected:
    void OnItemHoveringInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void OnButtonTouch(const QZRaycastHit& hit);
    void TurnOn();
    void TurnOff();
    void ToggleLights();
    void SpinCandy(Ref<ItemDraggable> stick);

    Ref<QZRaycastReceiver> button;
    Ref<StreetSVGAnimator> animator;
    Ref<StreetSVGAnimator> animatorRotor;
    Ref<ActionAreaAttach> createCandyArea;
    Ref<Collider> candyAreaCollider;
    Ref<StreeToggleParticle> particle;
    Ref<ActionAreaAttach> cottonPool;
    std::vector<Ref<VectorSprite>> boardLight1;
    std::vector<Ref<VectorSprite>> boardLight2;
    bool on = false;
    std::string machineSound = "Item_CottonCandyMachine";
};
