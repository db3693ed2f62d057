#pragma once

#include "content/characters/AnimalType.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

/// The question mark over a place where a secret character still hides.
class SecretAnimalSign : public Component {
public:
    static void Describe(Type<SecretAnimalSign>& type);

    AnimalType GetAnimalType() const { return animalType; }
    void Appear(float delay);
    void Pulse();
    void Disappear();

private:
    AnimalType animalType = AnimalType::Monster01;
    Ref<Object> misteryRender;
    Tween tweener;
};
