#pragma once

#include "core/items/ItemDraggable.h"

/// Makes a character that is put on one of its areas let go of what it holds, and take nothing while it stays.
class DropItemsOnAnimal : public Component, public IInitializeable {
public:
    NESTED_ENUM(AnimalAreaTypeEnum, HatArea = 1, GlassesArea = 2, LeftHandArea = 4, RightHandArea = 8, AreaWear = 16);

    static void Describe(Type<DropItemsOnAnimal>& type);

    void Initialize() override;
    /// Frees (true) or strips and locks the characters that are on the areas now.
    void ToggleAreasOnAnimal(bool on);
    /// Stops watching the areas.
    void CleanAreaEvents();

    void OnDestroyed() override;

private:
    std::vector<Ref<ActionAreaAttach>> DropAreas() const;
    /// The hands, hat and glasses areas that take part.
    std::vector<Ref<ActionAreaAttach>> ChosenAreasOf(Ref<Animal> animal) const;
    AreaTypes IgnoreList() const;
    bool Includes(AnimalAreaTypeEnum type) const { return HasFlag(animalAreas, type); }

    void OnItemAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void DropItems(Ref<Animal> animal);
    void DropItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void LetFall(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void ToggleAreasOf(Ref<Animal> animal, bool on);

    std::vector<Ref<ActionAreaAttach>> dropItemAreaArray;
    Ref<ActionAreaAttach> dropItemArea;
    Ref<Object> desiredDropPostion;
    AnimalAreaTypeEnum animalAreas = AnimalAreaTypeEnum::LeftHandArea | AnimalAreaTypeEnum::RightHandArea;
    /// Further classes that the dropped things must not land on.
    AreaTypes ignoreList;
    Ref<Animal> cacheAnimal;
};
