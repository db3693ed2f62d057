#pragma once

#include "core/items/food/ItemConsumable.h"

class Renderer;

/// The big cake from the oven. The first pastry bag held over it gives it its icing for good, and the sprinkle
/// shaker adds candies, up to four.
class PetResortBigCakeItem : public ItemConsumable {
public:
    static constexpr int MaxCandyCount = 4;

    static void Describe(Type<PetResortBigCakeItem>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    /// Keeps the cake's own picture; the food catalogue has none of it.
    void UpdateVisual() override;

    bool HaveNotDecoration() const { return decorateIndex < 0; }
    int DecorateIndex() const { return decorateIndex; }
    int CandyCount() const { return candyCount; }
    void SetCakeDecoration(int index);
    void SetCakeCandyCount(int count);

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void ShowDecoration();

    std::vector<Ref<Renderer>> cakeDecoration;
    std::vector<Ref<Renderer>> candySVG;
    int decorateIndex = -1;
    int candyCount = 0;
};
