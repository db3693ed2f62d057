#pragma once

#include "common/input/QZRaycastHit.h"
#include "core/scenes/objects/IInitializeable.h"
#include "core/sorting/ISortingProxy.h"
#include "engine/objects/Component.h"

class ActionAreaAttach;
class Renderer;
class SortedRendererController;

NAMED_ENUM(ObjectTappableSortingMode, SortingRenderer, SortedRendererController);
NAMED_ENUM(SortedRendererControllerType, External, Own);

/// A prop that answers to touch without being dragged. It follows one finger at a time, and data wires its events.
/// For picking it is as far in front as its `sortingRenderer`, else as the top of the nearest renderer controller.
class ObjectTappable : public Component, public IInitializeable, public ISortingProxy {
public:
    static void Describe(Type<ObjectTappable>& type);

    void OnLoaded() override;
    void Initialize() override;
    /// While off it still follows touches, but raises nothing.
    void SetActive(bool active) { isEnabled = active; }

    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

    Event<const QZRaycastHit&> TouchAction;
    /// Once in a touch, when it has gone further than `dragEventTriggerDistance`.
    Event<const QZRaycastHit&> TouchDragAction;
    Event<const QZRaycastHit&> TouchAndReleaseAction;
    Event<Ref<QZTouch>> TouchUpAction;

private:
    bool SortsByController() const { return sortingMode == ObjectTappableSortingMode::SortedRendererController; }
    void InitializeSorting();
    void ListenToInputReceivers();
    void HandleOnTouch(const QZRaycastHit& hit);
    void HandleOnTouching(const QZRaycastHit& hit);
    void HandleOnTouchAndRelease(const QZRaycastHit& hit);
    void HandleOnTouchUp(Ref<QZTouch> touch);

    /// Empty until it is derived from the references.
    std::optional<ObjectTappableSortingMode> sortingMode;
    Ref<Renderer> sortingRenderer;
    SortedRendererControllerType sortedRendererControllerType = SortedRendererControllerType::External;
    Ref<SortedRendererController> sortedRendererController;
    /// With a controller of its own, it is sorted into this area when set up.
    Ref<ActionAreaAttach> sortingArea;
    int orderOffset = 0;
    /// The object's own when none is listed.
    std::vector<Ref<QZRaycastReceiver>> inputReceivers;
    /// Pixels; negative for no drag event.
    float dragEventTriggerDistance = -1;
    float releaseTimeLimit = 1;
    bool isEnabled = true;

    std::optional<int> touchID;
    Vec2 touchPosition{0};
    double touchTime = 0;
    bool hasTriggeredDrag = false;
};
