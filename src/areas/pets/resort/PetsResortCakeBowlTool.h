#pragma once

#include "core/scenes/objects/IInitializeable.h"

class ActionAreaAttach;
class EffectController;
class QZDrag;

/// The flour bowl: dragged over the cups and moulds it fills each one that takes batter, and empties as it does;
/// let go, it flies home.
class PetsResortCakeBowlTool : public Component, public IInitializeable {
public:
    static void Describe(Type<PetsResortCakeBowlTool>& type);

    void Initialize() override;
    void OnFrame() override;

    /// More than half a step of flour is left.
    bool HasFlour() const { return currentProgress > progressStep / 2; }
    void DecreaseFlour(int count);
    void KillTween();
    float CurrentProgress() const { return currentProgress; }

private:
    void CheckProgress();
    void OnDragStart(Ref<QZDrag> drag);
    void OnDragEnd(Ref<QZDrag> drag);
    void CheckMold();
    void Pour();
    void RotateBack(float delay);
    void SetVisualProgress(float progress);

    Ref<Object> raycastPoint;
    Ref<Object> flourVisual;
    Ref<Object> maxReference;
    Ref<Object> emptyReference;
    int maxCount = 10;
    Ref<ActionAreaAttach> cupcakeArea;
    Ref<ActionAreaAttach> bigCakeArea;
    Ref<EffectController> liquidEffect;
    Ref<QZDrag> drag;
    Vec3 originalPosition{0};
    float currentProgress = 1;
    bool dragging = false;
    float progressStep = 0.1f;
};
