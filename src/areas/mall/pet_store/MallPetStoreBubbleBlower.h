#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// A bubble wand. Carried about it blows bubbles until it is let go; a tap switches them on or off for good.
class MallPetStoreBubbleBlower : public ItemDraggable {
public:
    static void Describe(Type<MallPetStoreBubbleBlower>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;

    void ToggleEffect(bool isOn);
    bool IsPlayingEffect() const { return isPlayingEffect; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnItemTap() override;

private:
    bool IsLongDrag() const;

    Ref<EffectController> particle;
    bool isPlayingEffect = false;
    std::optional<float> dragStartT;
    float tapTriggerTime = 0.2f;
    PropSound sound;
};
