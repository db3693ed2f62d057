#pragma once

#include "content/items/drinks/ItemDrinkable.h"

class VectorSprite;

/// A coconut that is closed until a tap opens it, and then holds a drink.
class BeachCoconutItem : public ItemDrinkable {
public:
    static void Describe(Type<BeachCoconutItem>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    /// While it is closed nothing goes in, though the pouring counts as done.
    bool Fill(Color color, bool playSound) override;
    void Rotate() override;

    void Unpack();
    void UpdateVisual();
    bool IsPacked() const { return packed; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool fromSaveData) override;
    void OnItemTap() override;

private:
    Ref<Object> packedObj;
    Ref<Object> unpackedObj;
    bool packed = true;
    std::vector<Ref<VectorSprite>> SVGList;
};
