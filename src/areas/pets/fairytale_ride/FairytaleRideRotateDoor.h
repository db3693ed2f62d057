#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class ClipPlayer;
class FairytaleRideRotateSceneDoor;
class ItemDraggable;
class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// The revolving stone door. A tap, or a pull on the bell rope, turns it: open, it turns its standing place to the
/// room; shut, it turns it away, and a character standing there is carried to the other side.
class FairytaleRideRotateDoor : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideRotateDoor>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool IsOpen() const { return isOpen; }
    bool IsPlayingAnimation() const { return isPlayingAnimation; }
    Ref<ItemDraggable> CacheAnimal() const { return cacheAnimal; }

    void TouchEvent_OnTouch(const QZRaycastHit& hit);
    void TrunOn();
    void TrunOff();
    void ChangeAreaItemOrder(int order);

private:
    void OnSceneInitialized();
    void OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnTurnOnFrame(Ref<StreetSVGAnimator> animator, int frame);
    void OnTurnOffFrame(Ref<StreetSVGAnimator> animator, int frame);
    void OnTurnOnComplete(Ref<StreetSVGAnimator> animator);
    void OnTurnOffComplete(Ref<StreetSVGAnimator> animator);
    void RememberSorting(Ref<ItemDraggable> item);
    void PlayAreaClip(const std::string& name);
    static void ShowAnimators(const std::vector<Ref<StreetSVGAnimator>>& animators, bool shown, bool restart);

    std::vector<Ref<StreetSVGAnimator>> turnOnAnimation;
    std::vector<Ref<StreetSVGAnimator>> turnOffAnimation;
    Ref<QZRaycastReceiver> touchEvent;
    Ref<ActionAreaAttach> areaAttach;
    Ref<ClipPlayer> areaAnimation;
    Ref<FairytaleRideRotateSceneDoor> rotateSceneDoor;
    bool isOpen = true;
    std::string areaTurnOnAnimationName = "RotateDoorTurnOn";
    std::string areaTurnOffAnimationName = "RotateDoorTurnOff";
    int orderValue = 0;
    int layerValue = 0;
    Ref<ItemDraggable> cacheAnimal;
    bool isPlayingAnimation = false;
    int rememberedOrder = 0;
    int rememberedLayer = 0;
};
