#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class ActionAreaAttachHover;
class BoxCollider;
class FairytaleRideAnimationHelper;
class ItemDraggable;
class QZTapChecker;
struct TapInfo;

/// The magic mirror: a tap shows one of its faces for a while, and a pet carried past it gets a crown from it.
class FairytaleRideMagicMirror : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideMagicMirror>& type);

    void Initialize() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void ShowFace();
    void HideFace();

private:
    void OnTap(TapInfo tap);
    void OnItemIsHovering(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnFaceEnded();
    void OnSceneInitialized();
    void HideCrown(Ref<ActionAreaAttach> area, Ref<ItemDraggable> crown);

    Ref<ActionAreaAttachHover> petHover;
    Ref<ActionAreaAttach> crownPool;
    std::vector<Ref<FairytaleRideAnimationHelper>> randomAnimation;
    Ref<QZTapChecker> tapChecker;
    Ref<Object> effect;
    float addTime = 0;
    Ref<BoxCollider> tapCollider2D;
};
