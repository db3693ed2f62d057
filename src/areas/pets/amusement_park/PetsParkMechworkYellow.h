#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

class ActionAreaAttach;
class PetsParkHint;
class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// The yellow box with a swinging door: whoever is inside is hidden while the door is shut.
class PetsParkMechworkYellow : public SaveableObjectStatic {
public:
    static void Describe(Type<PetsParkMechworkYellow>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool CanInteract() const;
    void ToggleHint(bool on);
    void CheckHint();
    bool IsOpen() const { return isOpen; }

private:
    void OnSceneInitialized();
    void HandleOnTouch(const QZRaycastHit& hit);
    void ToggleDoor(bool open, bool animate);
    void OnDoorFinished();
    void ToggleReceiver(Ref<QZRaycastReceiver> receiver, bool on);
    /// The door's flip-book and its night look, which turns with it frame for frame.
    std::vector<Ref<StreetSVGAnimator>> Doors() const;

    Ref<StreetSVGAnimator> doorAnimator;
    Ref<StreetSVGAnimator> doorNight;
    Ref<ActionAreaAttach> area;
    Ref<QZRaycastReceiver> closedReceiver;
    Ref<QZRaycastReceiver> openReceiver;
    Ref<PetsParkHint> hint;
    bool isOpen = false;
    int closedRenderOrder = 0;
    Vec3 areaOriginalPosition{0};
    Tween areaTween;
};
