#pragma once

#include "core/camera/ICameraBlocker.h"
#include "core/sorting/ISortingProxy.h"
#include "engine/Prelude.h"

class Animal;

/// On a character's touch box, which turns and shrinks with its body: gives it the character's depth.
class AnimalDragInputCollider : public Component, public ISortingProxy, public ICameraBlocker {
public:
    static void Describe(Type<AnimalDragInputCollider>& type);

    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

    void OnLoaded() override;

private:
    Ref<Animal> parentAnimal;
};
