#pragma once

#include "core/items/ItemDraggable.h"

/// A poop bag: held open over a poop, it pulls the poop in and is tied over it.
class PetResortPoopBagItem : public ItemDraggable {
public:
    static void Describe(Type<PetResortPoopBagItem>& type);

    void Initialize() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    void ResetData() override;

    bool Packed() const { return packed; }
    void SetPacked(bool bPack) { SetBagState(bPack); }
    void SetBagState(bool bPack);

protected:
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    void OnPoopInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    Ref<Object> unpackObject;
    Ref<Object> packObject;
    Ref<ActionAreaAttach> poopArea;
    bool packed = false;
};
