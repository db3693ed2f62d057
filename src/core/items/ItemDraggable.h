#pragma once

#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"
#include "core/camera/ICameraBlocker.h"
#include "core/items/AnimalHandSide.h"
#include "core/items/ItemBase.h"
#include "core/items/ItemDraggableDensity.h"
#include "core/items/ItemDraggableSize.h"
#include "core/items/ItemRotationType.h"
#include "core/scenes/ids/Games.h"
#include "engine/assets/Template.h"

class ActionAreaAttach;
class Animal;
class Camera;
class CameraController;
class Collider;
class ItemDraggable;
class ItemDraggableVisualEffects;
class ItemGroundShadow;
class QZDrag2D;
class QZPlane;

using DraggableItemHandler = Callback<Ref<ItemDraggable>>;
/// Classes of areas, each standing for its subclasses too: `{&TypeOf<ActionAreaHat>()}`.
using AreaTypes = std::vector<const TypeInfo*>;

/// Where a character's hand holds an item: an object inside the item, or else the point `at` of the item's space.
struct AnimalAttachPoint {
    static void Describe(Type<AnimalAttachPoint>& type);

    Ref<Object> attachPoint;
    Vec2 at{0};
    AnimalHandSide handside = AnimalHandSide::Left | AnimalHandSide::Right;
};

/// Everything that the child can pick up and put down, the characters included.
class ItemDraggable : public ItemBase, public ICameraBlocker {
public:
    static void Describe(Type<ItemDraggable>& type);

    void Initialize() override;
    /// A wrapped item stays hidden; only its collider and its wrapping follow.
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    /// For the pool. Drops every subscriber of the three drag events.
    void Reset() override;
    /// Before an orphan is given its default record again.
    virtual void ResetData() {}
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    /// An ItemSaveData or a subclass of it.
    std::shared_ptr<SaveData> GetSaveData() override;

    ItemDraggableSize Size() const { return size; }
    /// What a value that picks its picture or kind names that does not exist, such as a hat beyond the catalogue;
    /// empty when all do. A start entry that gives such a value is refused, where a save's keeps the default.
    virtual std::string MissingLook() const { return {}; }
    ItemDraggableDensity Density() const { return density; }
    bool ScaleUpOnDrag() const { return scaleUpOnDrag; }
    void SetScaleUpOnDrag(bool on) { scaleUpOnDrag = on; }
    bool CanDestroy() const { return canDestroy; }
    void SetCanDestroy(bool can) { canDestroy = can; }
    bool CanCook() const { return canCook; }
    OddmereSeason ItemSeason() const { return season; }
    void SetItemSeason(OddmereSeason newSeason) { season = newSeason; }
    /// The owner of the area that holds the item.
    Ref<SaveableObject> Parent() const { return parent; }
    void SetParent(Ref<SaveableObject> newParent) { parent = newParent; }
    /// The holding area that the item is in.
    Ref<ActionArea> Holder() const { return holder; }
    Vec3 RealLocalPosition() const;
    /// Euler angles.
    virtual Vec3 GetRotationByType(ItemRotationType type) const;

    Ref<QZDrag2D> Drag() const { return drag; }
    Ref<Collider> InputCollider() const { return inputCollider; }
    void ToggleInputCollider(bool on);
    virtual void SetDragPlane(Ref<QZPlane> dragPlane);
    virtual void SetDragCamera(Ref<Camera> camera);
    /// Ends a running drag, with its normal drop.
    void ReleaseImmidiately();

    /// Made at the first call, since most items never need it. To ask or to stop, use the three below.
    Ref<ItemDraggableVisualEffects> EffectManager();
    bool IsWrapped() const;
    bool IsCooking() const;
    /// Empty while the item has had no effect.
    Ref<ItemDraggableVisualEffects> ExistingEffectManager() const { return effectManager; }
    /// Held by a floor, in sight: not carried, in a hand, worn, on furniture, in water nor put away.
    bool RestsOnFloor() const;
    /// Shown exactly while it rests on a floor; empty until it first lands on one.
    Ref<ItemGroundShadow> GroundShadow() const { return groundShadow; }

    /// Drops the item where it is, or at the desired point: on the frontmost area there that takes it, else on the
    /// first below, else on the first above. When none does, it stays.
    virtual void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                             bool useTween = true);
    /// The area at or below `position` that would take the item.
    Ref<ActionArea> GetTargetAreaAtPosition(Vec2 position, const AreaTypes& ignoredAreaTypes = {});
    /// The item's veto.
    virtual bool CanAttachArea([[maybe_unused]] Ref<ActionArea> area) const { return true; }
    /// A thing that always goes back to a place of its own rests exactly there, not where a finger would meet it.
    virtual bool KeepsItsOwnPlace() const { return false; }
    /// While it is pushed out of a slot, the thing that took its place there: where it lands leaves that touchable.
    Ref<ItemDraggable> KeptClear() const { return keptClear; }
    void KeepClearOf(Ref<ItemDraggable> item) { keptClear = item; }
    /// Where the item's origin must be in the world for its grip to lie on its parent object's origin. Without
    /// authored attach points the grip is low in the middle of the picture.
    Vec3 GetAnimalAttachOffset(AnimalHandSide handSide) const;
    /// 1 with nothing on it.
    int GetStackingDepth() const;
    Ref<Object> RaycastTransform() const { return raycastTransform ? raycastTransform : Self(); }
    LayerMask RaycastMask() const { return raycastMask; }

    // Areas call these.
    /// It has been accepted and is not yet positioned.
    virtual void OnItemTriggeredArea([[maybe_unused]] Ref<ActionArea> area) {}
    virtual void OnAttachedToArea(Ref<ActionArea> area);
    virtual void OnDetachedFromArea(Ref<ActionArea> area);
    virtual void OnOnItemPositioned([[maybe_unused]] Ref<ActionArea> area) {}
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    /// For the item and the whole stack on it.
    static void ToggleCookingOnItem(Ref<ItemDraggable> item, bool on);
    static void ToggleCookingAttachedItemChildren(Ref<ItemDraggable> item, bool on);

    /// Its own landing sound, or none.
    const SoundInfo& OnDragEndSound() const { return onDragEndSound; }
    /// All its own sounds.
    const std::vector<SoundInfo>& CustomSounds();
    void TryKillScaleSequence() { scaleSequence.Kill(); }

    Event<Ref<ItemDraggable>> OnItemDragStart;
    Event<Ref<ItemDraggable>> OnItemDragging;
    Event<Ref<ItemDraggable>> OnItemDragEnd;
    /// (item, wrapped, bySaveData)
    Event<Ref<ItemDraggable>, bool, bool> OnItemWrapped;
    // For the item's own data to wire: unlike the drag events, these keep their handlers through the pool.
    Event<> OnPickedUp;
    Event<> OnReleased;
    /// Only while it is not wrapped.
    Event<> OnItemTapped;

    void OnDestroyed() final { OnObjectDestroyed(); }

protected:
    virtual void HandleOnDragStartSpecificActions();
    virtual void HandleOnDraggingSpecificActions();
    virtual void HandleOnDragEndSpecificActions();
    virtual void TriggerHooverAreas();
    /// In each frame of a drag, for each area under the unwrapped item that would take it.
    virtual void OnHoveringOverArea([[maybe_unused]] Ref<ActionArea> area) {}
    /// `animal` is empty when the hand is not a character's.
    virtual void HandleOnAttachedToAnimalHand([[maybe_unused]] Ref<Animal> animal) {}
    virtual void HandleOnDetachedFromAnimalHand() {}
    virtual void OnObjectDestroyed() {}
    virtual void OnWrapEffectToggled(bool wrapped, bool bySaveData);
    virtual void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren);
    /// A tap. A wrapped item's tap only unwraps it and does not come here, unless ActsOnUnwrappingTap says so. The
    /// base raises OnItemTapped, except for the tap that unwrapped the item.
    virtual void OnItemTap();
    /// Whether OnItemTap also runs for the tap that unwraps the item.
    virtual bool ActsOnUnwrappingTap() const { return false; }

    /// Empty outside a location.
    static Ref<CameraController> SceneCamera();
    void PlayPickUpSound();
    int PlayOwnSound(const SoundInfo& sound);
    void ToggleDraggingSound(bool on);
    void TryLogUsedEvent();
    /// Gives the item's box collider a new shape, which waits while the item is wrapped.
    void FitInputCollider(Rect box);
    /// The same for the box colliders of its own areas too.
    void FitColliders(Rect box);
    /// The box of a picture of that size that stands on the origin.
    static Rect StandingBox(Vec2 size) { return Rect::Around({0, size.y / 2}, size); }

    Ref<QZDrag2D> drag;
    Ref<Collider> inputCollider;
    ItemDraggableSize size = ItemDraggableSize::ItemSmall;
    ItemDraggableDensity density = ItemDraggableDensity::Float;
    LayerMask raycastMask = LayerMask::All().Without(Layer::IgnoreRaycast);
    /// Where drops and hovering are aimed from; the item's origin when left out.
    Ref<Object> raycastTransform;
    /// Several points that a drop is aimed from at once.
    std::vector<Ref<Object>> raycastTransforms;
    std::vector<AnimalAttachPoint> animalAttachPoints;
    ItemRotationConfig rotationConfig;
    bool scaleUpOnDrag = true;
    bool canDestroy = true;
    bool canCook = true;
    SoundInfo onDragStartSound;
    SoundInfo onDraggingSound;
    SoundInfo onDragEndSound;
    std::vector<SoundInfo> customSounds;
    Ref<SaveableObject> parent;
    Tween scaleSequence;
    float dragStartTime = 0;

    /// Not one of its own areas, nor of the ignored types, nor cooking while it may not be cooked.
    bool IsCandidate(Ref<ActionArea> area, const AreaTypes& ignoredAreaTypes) const;
    /// What a finger would meet at the first of the points where it meets anything, past this item and what it
    /// carries.
    Ref<Object> AimedAt(const std::vector<Vec2>& origins) const;

private:
    bool isUnwrappingTap = false;
    void InitializeDrag();
    void BindEffectManager();
    void OnDragStart();
    void OnDragging();
    void OnDragEnd();
    void TryAddCustomSound(const SoundInfo& sound);
    /// Shows or hides the shadow under it, as where it is now says.
    void RefreshGroundShadow();

    std::vector<Vec2> RaycastOrigins(Vec2 offset) const;
    bool IsInOwnTree(Ref<ActionArea> area) const;
    static bool IsAreaIgnored(Ref<ActionArea> area, const AreaTypes& ignoredAreaTypes);
    bool AcceptedForCooking(Ref<ActionArea> area) const;
    std::optional<Vec2> FindGrip(AnimalHandSide handSide) const;

    /// A drop is also aimed from the middle of the item, which is where a child sees it to be.
    bool raycastFromMiddle = false;
    Ref<ItemDraggable> keptClear;
    /// A collider that is fitted to a small picture is at least this wide and high.
    float minTouchSize = 0;
    Ref<ItemDraggableVisualEffects> effectManager;
    Template effectManagerTemplate;
    Ref<ItemGroundShadow> groundShadow;
    bool areEffectsHidden = false;
    bool customDragPivot = false;
    PropSound onDraggingSoundPlay;
    bool logItemUsedEvent = true;
    OddmereSeason season = OddmereSeason::Normal;
    Ref<ActionArea> holder;
    Vec3 realLocalPosition{0};
};
