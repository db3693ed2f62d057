#pragma once

#include "content/characters/AnimalSaveData.h"
#include "core/items/IMudVisual.h"
#include "core/items/ISwimmer.h"
#include "core/items/ItemDraggable.h"

class ActionAreaAnimalHandSlot;
class ActionAreaGlasses;
class ActionAreaHat;
class ActionAreaWear;
class AnimalLimpManager;
class AnimalVisual;
class EffectController;
class QZRaycastReceiver;
class Renderer;
class VectorSprite;

/// A character: an animal, a human, a child or a monster. It takes the pose of the area that it is dropped on.
class Animal : public ItemDraggable, public IMudVisual {
public:
    static void Describe(Type<Animal>& type);

    /// Raised whenever a character is picked up or let go: true while any is being dragged.
    static Event<bool>& OnAnimalDragToggled();
    /// For each secret animal that has been saved, whether it is still hidden.
    static std::map<AnimalType, bool>& SecretAnimalDictionary();

    void Initialize() override;
    void Reset() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    /// Let go with any part of its body over a free seat or bed, it sits or lies there, unless what lies under its feet
    /// (a table in front of the chair) is nearer to where it was let go.
    void TryToAttach(const AreaTypes& ignoredAreaTypes = {}, std::optional<Vec2> desiredPosition = {},
                     bool useTween = true) override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    void LetItemMud() override;
    void CleanItemMud() override;

    Ref<AnimalVisual> GetAnimalVisual() const { return visual; }
    Ref<AnimalLimpManager> GetAnimalLimpManager() const { return limpManager; }
    /// That of its touch box.
    Ref<QZRaycastReceiver> TouchReceiver() const;
    Ref<ActionAreaAnimalHandSlot> LeftHandArea() const { return leftHandArea; }
    Ref<ActionAreaAnimalHandSlot> RightHandArea() const { return rightHandArea; }
    Ref<ActionAreaHat> HatArea() const { return hatArea; }
    Ref<ActionAreaGlasses> GlassesArea() const { return glassesArea; }
    Ref<ActionAreaWear> ClothesArea() const { return clothesArea; }
    /// Switches the hands, the mouth and the wearing slots, with what they hold.
    void ToggleAttachAreas(bool enabled);

    // From the feet, in world units.
    float HeightBottom() const { return heightBottom; }
    float HeightHead() const { return heightHead; }

    /// Lying in a bed.
    bool IsAsleep() const;
    /// A nap on its feet, from which it wakes by itself after `wakeUpTime` seconds.
    void ToogleAnimalStandSleep(bool isSleep, float wakeUpTime);

    /// How often it has been played with; the dock puts favourites in the middle.
    int CurrentUsage() const { return usage; }
    void SetCurrentUsage(int count) { usage = count; }
    void TrackUsage();
    int LastDockPosition() const { return lastDockPosition; }
    void SetLastDockPosition(int slot) { lastDockPosition = slot; }

    bool IsSecretAnimal() const { return isSecretAnimal; }
    /// A secret animal that has not been found yet.
    bool IsHidden() const { return isHidden; }
    void SetIsHidden(bool hidden) { isHidden = hidden; }
    void PlaySecretAnimalEffect();

    /// How deep it may stand in water with its head and shoulders out, and how deep before the water cuts it.
    float DeepestWading() const;
    float KneeHeight() const;
    /// How high its neck is over its feet.
    float NeckHeight() const { return heightHead; }
    /// Drawn only above the water's surface at that height, with ripples round it there; whole again with none.
    /// In see-through water it stays whole, and the water's own surface, drawn over it, tints what is under it.
    void SetWaterline(std::optional<float> surface, bool seeThrough = false);
    std::optional<float> Waterline() const { return waterline; }
    /// How far the ripples round it in water reach to either side of its feet, in its own units.
    float RipplesHalfWidth() const;
    void OnLateFrame() override;

    void SetFallOnFloorPositionY(float y);
    void ResetFallOnFloorPosition();

    Event<> OnAttachToDock;
    Event<> OnDettachFromDock;
    Event<> OnAnimalSleep;
    Event<> OnAnimalWeekUp;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    void FallAsleep(Ref<ActionArea> bed);
    /// The free seat or bed that its body is most over, unless what its feet are over takes it first.
    Ref<ActionArea> SeatUnderBody(const AreaTypes& ignoredAreaTypes);
    /// The box round what it draws of its own body, without what it holds or wears.
    Rect DrawnBody() const;
    /// Of the seats and beds under any part of its drawn body that `accepts` takes, the one that most of it is over;
    /// unless `atAnyHeight`, only those that its feet are not far below.
    Ref<ActionArea> PlaceUnderBody(const AreaTypes& ignoredAreaTypes,
                                   const std::function<bool(Ref<ActionArea>)>& accepts, bool atAnyHeight = false);
    /// Where on the floor it stands when let go over a seat or a bed that is taken: in front of it, beside whoever
    /// is there.
    struct Beside {
        Vec2 at;
        /// Who has the place.
        Ref<ItemDraggable> there;
    };
    std::optional<Beside> InFrontOfTakenPlace(const AreaTypes& ignoredAreaTypes);
    /// The floor that would take it at `at`, in front, below or above.
    Ref<ActionAreaAttach> FloorAt(Vec2 at, const AreaTypes& ignoredAreaTypes);
    void OnAnimalRotateToNormal();
    void DisableSecretAnimalAvoidAreas();
    void TryUpdateSecretAnimalState();
    void FitToType();
    int CalculateSortingOrderShift() const;

    Ref<AnimalVisual> visual;
    Ref<AnimalLimpManager> limpManager;
    Ref<ActionAreaAnimalHandSlot> leftHandArea, rightHandArea;
    Ref<ActionAreaHat> hatArea;
    Ref<ActionAreaGlasses> glassesArea;
    Ref<ActionAreaWear> clothesArea;
    Ref<Object> fallOnFloorPoint;
    Ref<EffectController> foundSecretAnimalParticle;
    Ref<VectorSprite> ripples;
    std::optional<float> waterline;
    WaterlineCut cutAtWaterline;
    bool seeThroughWater = false;
    bool isSecretAnimal = false;
    bool isHidden = false;

    int orignalDefaultLocation = 0;
    float heightBottom = 0;
    float heightHead = 0;
    int lastDockPosition = AnimalSaveData::NoDockPosition;
    int usage = 0;
    Vec3 fallOnFloorPointPosition{0};
    Pending wakeUpInvoke;
};
