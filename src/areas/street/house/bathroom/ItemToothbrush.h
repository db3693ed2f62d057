#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class SimpleParticlePlayer;
class SVGFrameAnimator;
class VectorSprite;

/// A toothbrush: it lies level while it is carried, and brushes the mouth that it is held to.
class StreetHouse1ToothBursh : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1ToothBursh>& type);

    void Reset() override;

protected:
    virtual bool CanBrush() const { return !IsWrapped(); }
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    void ShowCarried(bool isCarried);
    void StopBrushSound();

    /// Frame 0 at rest, frame 1 while carried.
    Ref<SVGFrameAnimator> frame;
    Vec3 rotateEulerAngles{0, 0, 90};

    Tween turn;
    Pending endOfBrushing;
    PropSound brushSound;
};

/// A toothbrush that works only after a tap has unpacked it. Its `raycastTransforms` are the bristles.
class ItemToothbrush : public StreetHouse1ToothBursh {
public:
    static void Describe(Type<ItemToothbrush>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    bool IsClicked() const { return isClicked; }
    void SetClickable(bool clickable) { isClickable = clickable; }
    void SetToClicked();

protected:
    bool CanBrush() const override { return isClicked && !IsWrapped(); }
    void OnItemTap() override;
    void TriggerHooverAreas() override;

private:
    void UpdateVisual();
    void HoverAt(Ref<Object> point, bool isForMouths);

    /// Shown in place of all the other pictures.
    Ref<VectorSprite> svgClicked;
    Ref<SimpleParticlePlayer> simpleParticlePlayer;
    bool isClicked = false;
    bool isClickable = true;
};

/// Keeps the brushes that stand in a cup or hang on a rack from being unpacked there.
class ToothbrushWatcher : public Component, public IInitializeable {
public:
    static void Describe(Type<ToothbrushWatcher>& type);

    void Initialize() override;

private:
    void OnItemAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnBrushReleased(Ref<ItemDraggable> item);
    void ReleasedTo(Ref<ItemDraggable> item);

    std::vector<Ref<ActionAreaAttach>> actionAreas;
};
