#pragma once

#include "core/items/ItemDraggable.h"

class StreetSVGAnimator;

/// A toy that a pet holds in its teeth, by its `mouthAttachPoint`.
class ItemPetToy : public ItemDraggable {
public:
    static void Describe(Type<ItemPetToy>& type);

    /// In the toy's own space.
    Vec2 MouthAttachOffset() const;

private:
    Ref<Object> mouthAttachPoint;
};

/// A thermometer that reads while a pet holds it in its mouth.
class ItemPetThermometer : public ItemPetToy {
public:
    static void Describe(Type<ItemPetThermometer>& type);

    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

private:
    Ref<StreetSVGAnimator> animator;
};
