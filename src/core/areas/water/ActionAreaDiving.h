#pragma once

#include "common/sound/SoundInfo.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggableDensity.h"

class ActionAreaLinkDeepSea;
class Animal;
class IFloatingBehaviour;
class Scene;

/// A character with its feet at `feet` in water whose surface is at `surface` is cut at the surface once it is in past
/// its knees, and whole while it only paddles. In `clear` water it shows whole under the surface.
void WadeIn(Ref<Animal> animal, float feet, float surface, bool clear = false);

/// Water, which holds items by their density: on the surface, bobbing under it, or sunk where they were dropped.
class ActionAreaDivingBase : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaDivingBase>& type);

    /// The water that lies at `point` in `scene`, whichever is switched on there (a sea, a pool, a bath; not the sky),
    /// or none where it is dry.
    static Ref<ActionAreaDivingBase> At(Vec2 point, Ref<Scene> scene);
    /// The height of the surface of the water that lies at `point`, or none where it is dry.
    static std::optional<float> SurfaceAt(Vec2 point, Ref<Scene> scene);
    /// Sorts one that rests on this water without joining it as what floats in it is sorted, so that it shows over
    /// the water rather than behind whatever holds it.
    void SortResting(Ref<ItemDraggable> item);

    /// Water that a float rests on; the sky is not.
    virtual bool HoldsWater() const { return true; }
    bool IsClear() const { return clear; }
    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;
    void SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position) override;
    void OnFrame() override;

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    Vec2 GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    Tween DoMoveSequence(Ref<ItemDraggable> item, Vec3 localTargetPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    float RestingSway(Ref<ItemDraggable> item) const override;

    Ref<Object> seaSurface;

private:
    void SortOnSurface(Ref<ItemDraggable> item);
    void OnScenePreparingSave();

    /// Forced placements go to a random point, and nothing bobs.
    bool forceTriggerAction = false;
    ItemDraggableDensity canAttachDensityType = ItemDraggableDensity::Float | ItemDraggableDensity::HigherThanWater;
    /// What floats on the surface is drawn in front of the whole scene.
    bool needChangeLayer = true;
    bool cleanMud = false;
    /// See-through water, as a pool's: who swims in it shows whole under the surface that is drawn over it.
    bool clear = false;
    std::optional<SoundInfo> floatSoundName;
    /// Switched with this area.
    Ref<ActionAreaLinkDeepSea> linkArea;
    std::map<Ref<ItemDraggable>, std::shared_ptr<IFloatingBehaviour>> floatingBehaviours;
};

/// A sea, a pool or a bath.
class ActionAreaDiving : public ActionAreaDivingBase {
public:
    static void Describe(Type<ActionAreaDiving>& type);
};
