#pragma once

#include "core/items/ItemDraggable.h"

/// A blue pet carrier that a tap opens and shuts; shut, it hides the pet inside.
class PetResortPetBoxItem : public ItemDraggable {
public:
    static void Describe(Type<PetResortPetBoxItem>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void SetBoxState(bool isOpened);
    bool IsOpen() const { return isOpen; }

protected:
    void OnItemTap() override;
    /// A tap on the wrapped box also opens or shuts it.
    bool ActsOnUnwrappingTap() const override { return true; }

private:
    Ref<Object> openObject;
    Ref<Object> closeObject;
    Ref<ActionAreaAttach> petArea;
    bool isOpen = true;
};
