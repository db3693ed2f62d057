#pragma once

#include "core/areas/ActionAreaAttach.h"

class Animal;

/// The dock's row: holds characters side by side, centred, and raises and sinks them.
class AnimalDockArea : public ActionAreaAttach {
public:
    static void Describe(Type<AnimalDockArea>& type);

    void Initialize() override;
    /// Only characters: a blot that food drops over the row falls through it.
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;

    /// From left to right, without the hidden secret animals.
    const std::vector<Ref<Animal>>& AnimalList() const { return animalList; }
    float AreaWidth() const;
    /// Raises or sinks the row, the middle first.
    void MoveAnimals(bool isOpen);
    /// Tells each character its slot, for its save record.
    void SaveAnimalDockPosition();

protected:
    /// The height of the row while the dock is closed.
    static constexpr float AnimalHidePosY = -8;

    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

    static void SetHeight(Ref<Animal> animal, float y);
    /// Slides everybody but `except` to their slots.
    void ResetAnimalPosition(Ref<Animal> except, bool useTween, float duration);

    std::vector<Ref<Animal>> animalList;
    float animalHideOffsetY = AnimalHidePosY;

private:
    void OnSceneInitialized();
    void ApplySavedPositionOrder();
    /// Its slot, or -1 for a hidden secret animal.
    int InsertAnimal(Ref<Animal> animal);
    Vec3 GetTargetPosition(Ref<Animal> animal, int index) const;

    Ref<Object> itemParent;

    bool isInitialized = false;
    bool isDestorying = false;
};
