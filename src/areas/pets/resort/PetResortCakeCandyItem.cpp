/*
 * Starts and stops an extra effect along with the base class's particles; the effect is optional,
 * so both overrides check for it.
 */
#include "areas/pets/resort/PetResortCakeCandyItem.h"

#include "content/items/effects/EffectController.h"

void PetResortCakeCandyItem::Describe(Type<PetResortCakeCandyItem>& type) {
    type.Base<ItemRotateWhenDrag>().Optional("effect", &PetResortCakeCandyItem::effect);
}

void PetResortCakeCandyItem::PlayParticle() {
    ItemRotateWhenDrag::PlayParticle();
    if (effect) effect->Play();
}

void PetResortCakeCandyItem::StopParticel() {
    ItemRotateWhenDrag::StopParticel();
    if (effect) effect->Stop();
}
