#pragma once

#include "content/items/ItemRotateWhenDrag.h"

class EffectController;

/// The sprinkle shaker: it tips over while dragged, and sprinkles fall from it.
class PetResortCakeCandyItem : public ItemRotateWhenDrag {
public:
    static void Describe(Type<PetResortCakeCandyItem>& type);

protected:
    void PlayParticle() override;
    void StopParticel() override;

private:
    Ref<EffectController> effect;
};
